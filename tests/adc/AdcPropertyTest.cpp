// After any sequence of user actions and loaded records, adc_init and adc_calc write what
// the ADC page shows: the statements, the radio, the ticks, the voltage edit and the
// clock message, read the way the user reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/Format.h"
#include "peripherals/adc/AdcPage.h"
#include "support/SourceReading.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = AdcPage;

// The value a statement box ORs into its register: "BASE;" is 0, "BASE|0xNN;" is NN, a
// box without a choice stands for the list's first item.
unsigned StatementValue(const std::string& text, const std::string& base, unsigned firstItem) {
  // Loaded indices beyond the list leave this text, and the generator then uses the first item.
  if (text == "请选择") return firstItem;
  if (text == base + ";") return 0;
  unsigned value = 0;
  // base goes into the format as it stands, so it must not contain a percent sign. "ADMUX=(ADMUX &
  // 0xe0)|0x0a;" gives 10; a text that does not match fails the test and counts as 0.
  EXPECT_EQ(std::sscanf(text.c_str(), (base + "|0x%x;").c_str(), &value), 1) << text;
  return value;
}

// Returns bits 7 and 6 of ADMUX. These statements name bits instead of a hex value, so they are
// compared whole, and an unknown text fails the test.
unsigned ReferenceBits(const std::string& text) {
  if (text == "ADMUX=(ADMUX & 0x7f)|BIT(6);") return 0x40;
  if (text == "ADMUX|=BIT(7)|BIT(6);") return 0xC0;
  EXPECT_TRUE(text == "ADMUX&=~(BIT(7)|BIT(6));" || text == "请选择") << text;
  return 0;
}

// The gain the selected channel item names; 0 for a single-ended input.
int GainOfItem(const std::string& item) {
  // The brackets belong to the search text; they keep "(1x)" from being confused with "(10x)".
  if (item.find("(10x)") != std::string::npos) return 10;
  if (item.find("(200x)") != std::string::npos) return 200;
  if (item.find("(1x)") != std::string::npos) return 1;
  return 0;
}

// The voltage statement found in a source. A gain of -1 means none was found, which is different
// from 0 for single-ended.
struct Calc {
  int millivolts = 0;
  int gain = -1;
};

// Recognises the voltage formula by the text on both sides of its millivolt number. The text
// before it is not enough, as gain 10 and gain 200 begin alike: for "
// voltage+=((value*2560)>>12)/25;" the second form matches up to the number, fails on ")>>10)/5;"
// and is passed over, and the third gives 2560 and 200.
Calc CalcOf(const std::string& text) {
  struct Form {
    std::string before, after;
    int gain;
  };
  static const Form forms[] = {{" voltage=(value*", ")>>10;\r\n", 0},
                               {" voltage+=((value*", ")>>10)/5;", 10},
                               {" voltage+=((value*", ")>>12)/25;", 200},
                               {" voltage+=(value*", ")>>9;", 1}};
  Calc calc;
  for (const Form& f : forms) {
    std::size_t at = text.find(f.before);
    if (at == std::string::npos) continue;
    char* end = nullptr;
    long mv = std::strtol(text.c_str() + at + f.before.size(), &end, 10);
    if (!std::string_view(end).starts_with(f.after)) continue;
    // A gain already set means that a second formula matched, so the source would compute the
    // voltage twice.
    EXPECT_EQ(calc.gain, -1) << "two voltage statements";
    calc.millivolts = static_cast<int>(mv);
    calc.gain = f.gain;
  }
  return calc;
}

// Works out the registers from the texts and ticks on the page and compares them with the
// generated source. It does not use the page's record, because a label or box that was not
// refreshed would then go unnoticed.
void ExpectCodeMatchesPage(Workbench& bench, const std::string& context) {
  Page& page = bench.dialog.page(PageId::kAdc);
  std::string text = bench.Generate();
  SCOPED_TRACE(context);

  unsigned admux = StatementValue(page.Text(P::kChannelBox), "ADMUX=(ADMUX & 0xe0)", 0) |
                   ReferenceBits(page.Text(P::kReferenceBox)) |
                   (page.IsChecked(P::kLeftRadio) ? 0x20u : 0u);
  unsigned sfior = StatementValue(page.Text(P::kTriggerBox), "SFIOR=(SFIOR & 0x0f)", 0);
  // The first prescaler item stands for 1, not 0, so a box without a choice counts as 1.
  unsigned adps = StatementValue(page.Text(P::kPrescalerBox), "ADCSRA=(ADCSRA & 0xf8)", 1);
  unsigned adcsra = adps | (page.IsChecked(P::kEnableCheck) ? 0x80u : 0u) |
                    (page.IsChecked(P::kStartCheck) ? 0x40u : 0u) |
                    (page.IsChecked(P::kAutoTriggerCheck) ? 0x20u : 0u) |
                    (page.IsChecked(P::kInterruptCheck) ? 0x08u : 0u);
  EXPECT_EQ(page.IsChecked(P::kLeftRadio), !page.IsChecked(P::kRightRadio));
  EXPECT_EQ(page.IsEnabled(P::kTriggerList), page.IsChecked(P::kAutoTriggerCheck));

  EXPECT_EQ(HexAfter(text, " ADMUX\t= 0x"), admux) << page.Text(P::kChannelBox);
  EXPECT_EQ(HexAfter(text, " SFIOR |= 0x"), sfior);
  // adc_init writes ADCSRA twice, first 0x00 to stop the converter. Searching from the ACSR line
  // finds the second, real value.
  EXPECT_EQ(HexAfter(text, " ADCSRA\t= 0x", text.find(" ACSR\t= 0x80;")), adcsra);
  EXPECT_EQ(text.find("adc_isr") != std::string::npos, page.IsChecked(P::kInterruptCheck));

  Calc calc = CalcOf(text);
  EXPECT_EQ(calc.gain, GainOfItem(page.SelectedText(P::kChannelList)))
      << page.SelectedText(P::kChannelList);
  EXPECT_EQ(text.find(" value=ADCL>>6;") != std::string::npos, page.IsChecked(P::kLeftRadio));
  double volts = 0;
  // A text that is no number leaves an earlier voltage in force, which the page no longer shows,
  // so it is not compared. The limits keep volts * 1000 within int; beyond them the generator may
  // saturate.
  if (ParseEditNumber(page.Text(P::kVoltageEdit), volts) && volts > -1e6 && volts < 1e6) {
    EXPECT_EQ(calc.millivolts, static_cast<int>(volts * 1000.0)) << page.Text(P::kVoltageEdit);
  }

  // The clock message is that of the prescaler adc_init writes.
  int crystalHz = static_cast<int>(bench.dialog.CrystalMhz() * 1000000.0);
  // The stored value n divides the crystal by 2 to the power n: 8 MHz >> 6 is 125000 Hz. The
  // slowest case here, 1 MHz >> 7, is still 7812, so the division below has no zero divisor.
  int f = crystalHz >> adps;
  int khz = -1, us = -1;
  const std::string& clock = page.Text(P::kClockLabel);
  ASSERT_EQ(std::sscanf(clock.c_str(), "ADC时钟频率为%d KHz,转换时间为%d us", &khz, &us), 2)
      << clock;
  EXPECT_EQ(khz, f / 1000) << clock;
  EXPECT_EQ(us, 13000000 / f) << clock;
  // The limits are compared in Hz and include both ends; the truncated KHz value would let 200.9
  // KHz pass as 200.
  EXPECT_EQ(clock.find("不合理") == std::string::npos, f >= 50000 && f <= 200000) << clock;
}

// Supplies the random choices. The stream number is the seed, so the stream and step in a failure
// message are enough to repeat the run.
class Randomizer {
 public:
  explicit Randomizer(unsigned stream) : random_(stream) {}

  // Gives 0 to n - 1; n must be positive because it is the divisor.
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // A record field: mostly a plausible index or flag, sometimes any 32-bit value.
  std::int32_t Field(int items) {
    // Half of the draws are valid, a quarter lie from two below to two above the range, and a
    // quarter are arbitrary. For 7 items the middle group is -2 to 8.
    switch (Below(4)) {
      case 0:
        return static_cast<std::int32_t>(random_());
      case 1:
        return Below(items + 4) - 2;
      default:
        return Below(items);
    }
  }
  double Voltage() {
    // One draw in five is an arbitrary bit pattern, so NaN, infinities and huge values turn up;
    // the others are 0 to 6 V in steps of 1 mV.
    if (Below(5) == 0) {
      std::uint64_t bits = (static_cast<std::uint64_t>(random_()) << 32) | random_();
      return std::bit_cast<double>(bits);
    }
    return Below(6001) / 1000.0;
  }
  // The arguments are the list lengths, 2 for flags. Flags can thus be other than 0 or 1, and
  // channels 16 to 31 also reach the ATmega8, whose list ends at 15.
  AdcSettings Record() {
    AdcSettings s;
    s.autoTrigger = Field(2);
    s.enable = Field(2);
    s.interrupt = Field(2);
    s.startConversion = Field(2);
    s.leftAdjust = Field(2);
    s.channel = Field(32);
    s.reference = Field(3);
    s.trigger = Field(8);
    s.prescaler = Field(7);
    s.voltage = Voltage();
    return s;
  }

 private:
  std::mt19937 random_;
};

// Mixes plain numbers, padded and exponent forms, texts that must be refused, and 12345678, which
// is too large for the voltage comparison.
const char* const kTyped[] = {"3.3",  "2.56", "0", "4.096", " 1.1 ",    "-0.5",
                              "5e-1", "abc",  "",  "1,2",   "12345678", "1e999"};
const char* const kCrystals[] = {"1.0000",  "1.8432",  "4.9152", "8.0000",
                                 "11.0592", "14.7456", "16.0000"};
const char* const kDevices[] = {"M8", "M16", "M32"};

// Runs six streams of 150 actions and compares page and code after every action. State builds up
// within a stream, so faults that need a certain order of picks, loads and device changes can
// appear.
TEST(AdcPropertyTest, CodeWritesWhatThePageShows) {
  for (unsigned stream = 1; stream <= 6; ++stream) {
    Workbench bench;
    bench.Use("PORT");
    bench.Use("ADC");
    bench.PickDialect("ICC");
    Page& page = bench.dialog.page(PageId::kAdc);
    Randomizer r(stream);
    for (int step = 0; step < 150; ++step) {
      std::string action;
      switch (r.Below(9)) {
        case 0:
          action = "reference";
          page.UserSelect(P::kReferenceList, r.Below(3));
          break;
        case 1:
          action = "channel";
          // The length is read at each pick because the list has 16 items on the ATmega8 and 32 on
          // the others.
          page.UserSelect(P::kChannelList,
                          r.Below(static_cast<int>(page.Get(P::kChannelList).items.size())));
          break;
        case 2:
          action = "trigger";
          // With auto trigger off the list ignores this pick; box and SFIOR must then agree on the
          // old trigger.
          page.UserSelect(P::kTriggerList, r.Below(8));
          break;
        case 3:
          action = "prescaler";
          page.UserSelect(P::kPrescalerList, r.Below(7));
          break;
        case 4: {
          const int clickable[] = {P::kEnableCheck,    P::kStartCheck, P::kAutoTriggerCheck,
                                   P::kInterruptCheck, P::kLeftRadio,  P::kRightRadio};
          int id = clickable[r.Below(6)];
          action = "click " + std::to_string(id);
          page.UserClick(id);
          break;
        }
        case 5: {
          const char* typed = kTyped[r.Below(std::size(kTyped))];
          action = std::string("type ") + typed;
          page.UserType(P::kVoltageEdit, typed);
          break;
        }
        case 6:
          action = "crystal";
          bench.PickCrystal(kCrystals[r.Below(std::size(kCrystals))]);
          break;
        case 7:
          action = "device";
          bench.PickDevice(kDevices[r.Below(3)]);
          break;
        default:
          action = "record";
          // Loads through the packed form, the way a stored record reaches the page.
          page.ApplySettingsRecord(r.Record().Pack());
          break;
      }
      ExpectCodeMatchesPage(bench, Format("stream %u step %d: %s", stream, step, action.c_str()));
      // Stops at the first mismatch, since the steps after it would mostly repeat the same
      // failure. It also covers the ASSERT in the helper, which leaves the helper but not this
      // loop.
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace megainit::test
