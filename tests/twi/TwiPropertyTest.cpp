// Whatever the user does and whatever record is loaded, the TWI page shows what its code
// will do: the boxes and labels agree with TWCR, TWAR and TWSR, and the rate line with
// the bit rate TWBR and the prescaler give at the crystal.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Format.h"
#include "peripherals/twi/TwiPage.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

using P = TwiPage;

// Crystal values in MHz, a mix of round figures and ones such as 1.8432 whose rates seldom come
// out whole.
const double kCrystals[] = {1.0,     1.8432, 2.0,  2.4576,  3.2768, 3.6864, 4.0,
                            4.608,   4.9152, 6.0,  7.3728,  8.0,    9.216,  10.0,
                            11.0592, 12.0,   14.0, 14.7456, 16.0};
// Besides plausible rates, the list holds zero, negative, empty and non-numeric texts, one with
// spaces around the number, one ending in a point, and 1e400, which is beyond the range of a
// double.
const char* const kTexts[] = {"100", "400", "0",      "abc",  "",     "10.",  "-5",  "1e400",
                              "0.5", "1e9", "1e-300", " 75 ", "3.75", "15.2", "500", "0.000"};

// The value the generated text writes in "NAME = 0x..", "NAME|= 0x..".
unsigned WrittenValue(const std::string& code, const std::string& name) {
  std::size_t at = code.find(" " + name);
  // 0x100 fits no 8-bit register, so a name absent from the code can't pass for a written value.
  if (at == std::string::npos) return 0x100;
  at = code.find("0x", at);
  return static_cast<unsigned>(std::stoul(code.substr(at + 2, 2), nullptr, 16));
}

bool IsIncomplete(const std::string& text) {
  return text.empty() || text.back() == '.';
}

void ExpectPageAgreesWithCode(TwiPage& page, double mhz, const std::string& trail) {
  SCOPED_TRACE(trail);
  std::string code = page.GenerateCode(DeviceOf("M32")).text;
  unsigned twbr = WrittenValue(code, "TWBR");
  unsigned twar = WrittenValue(code, "TWAR");
  unsigned twsr = WrittenValue(code, "TWSR");
  // The second TWCR line starts the interface.
  unsigned twcr = WrittenValue(code.substr(code.find("//禁止TWI")), "TWCR");
  // This must stop the helper, not just report: twsr becomes a shift count below, and the 0x100 of
  // a missing register would shift far beyond the width of an int.
  ASSERT_LE(twsr, 3u);

  EXPECT_EQ((twcr & 0x01) != 0, page.IsChecked(P::kInterruptCheck));
  EXPECT_EQ((twcr & 0x04) != 0, page.IsChecked(P::kEnableCheck));
  EXPECT_EQ((twcr & 0x40) != 0, page.IsChecked(P::kAckCheck));
  // 0x45 is the three bits compared above, 0x01, 0x04 and 0x40 together; no other TWCR bit may be
  // written as 1.
  EXPECT_EQ(twcr & ~0x45u, 0u);
  EXPECT_EQ(code.find("twi_isr") != std::string::npos, page.IsChecked(P::kInterruptCheck));

  unsigned address = 0;
  for (int id = P::kFirstAddressBox; id <= P::kLastAddressBox; ++id) {
    // The first box stands for bit 7 and each following id for the next lower bit, so the third
    // box alone gives 0x20.
    if (page.IsChecked(id)) address |= 0x80u >> (id - P::kFirstAddressBox);
  }
  // Bit 0 of TWAR is the general call flag and has its own check below. It is masked out here, and
  // the label shows the address in its register position, not shifted down.
  EXPECT_EQ(twar & 0xFEu, address);
  EXPECT_EQ(page.Text(P::kAddressLabel), Format("0x%02x", address));
  EXPECT_EQ((twar & 1) != 0, page.IsChecked(P::kGeneralCallCheck));

  double hz = std::trunc(mhz * 1000000.0);
  // Each step of TWSR multiplies the prescaler by four: 0, 1, 2 and 3 give 1, 4, 16 and 64.
  int p = 1 << (2 * twsr);
  int selected = page.Selection(P::kPrescalerList);
  if (selected >= 0) {
    EXPECT_EQ(twsr, static_cast<unsigned>(selected));
    // The bounds are the rates at TWBR 255 and 0, and the advised limit is the rate at TWBR 10. At
    // 8 MHz with prescaler 1 they are 15.21, 500.00 and 222.222 KHz.
    EXPECT_EQ(
        page.Text(P::kRangeLabel),
        Format(selected == 0 ? "TWI的通信速率范围为%.2f KHz ~ %.2f KHz\r注:主机速率不应超过%.3f KHz"
                             : "TWI的通速率范围为%.2f KHz ~ %.2f KHz\r注:主机速率不应超过%.3f KHz",
               hz * (1.0 / ((16.0 + 510.0 * p) * 1000.0)), hz * (1.0 / 16000.0),
               hz * (1.0 / ((16.0 + 20.0 * p) * 1000.0))));
  } else {
    EXPECT_EQ(page.Text(P::kRangeLabel), "");
  }

  // Only index 0 means Hz; an empty selection of -1 counts as KHz.
  bool khz = page.Selection(P::kUnitList) != 0;
  double rate = hz / (16.0 + 2.0 * twbr * p);
  std::string figure = Format("%.3f %s", khz ? rate * 0.001 : rate, khz ? "KHz" : "Hz");
  const std::string& line = page.Text(P::kResultLabel);
  const std::string nearest = "产生的最接近频率为" + figure + ",误差为";
  // The page may show either form of the line, but both must carry the same figure. A nearest-rate
  // line with a wrong figure misses this prefix and then fails in the else branch.
  if (line.starts_with(nearest)) {
    // The error is that of the wanted rate the edit shows.
    const std::string& text = page.Text(P::kRateEdit);
    double wanted = 0;
    // With a text that is incomplete or doesn't parse there is no wanted rate to compare with, so
    // only the figure before the error is checked.
    if (!IsIncomplete(text) && ParseEditNumber(text, wanted)) {
      double wantedHz = khz ? wanted * 1000.0 : wanted;
      // The error is relative to the wanted rate: 307692 Hz for a wanted 300000 Hz is 2.564%. A
      // tiny wanted rate makes it enormous, hence the replacement text below.
      double error = std::fabs(rate - wantedHz) * 100.0 / wantedHz;
      EXPECT_EQ(line, nearest + (IsPrintableFigure(error) ? Format("%.3f%%", error) : "超出范围"));
    }
  } else {
    EXPECT_EQ(line, "产生的频率为" + figure);
  }
}

class TwiProperty : public testing::TestWithParam<unsigned> {};

TEST_P(TwiProperty, PageAgreesWithItsCode) {
  // The seed fixes the engine's stream, but the distributions are left to the standard library, so
  // a walk repeats exactly only with the same library.
  std::mt19937 random(GetParam());
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  test::RecordingPrompter prompter;
  TwiPage page{prompter};
  page.Create();
  double mhz = 8.0;
  // The page gets its crystal before the first check, and mhz must follow each later change, since
  // the expected rates are computed from it.
  page.OnCrystalChanged(mhz);
  std::ostringstream trail;
  for (int step = 0; step < 400; ++step) {
    // Seven equally likely draws; typing owns two of them and so comes up twice as often as any
    // other action.
    switch (pick(0, 6)) {
      case 0: {
        const int boxes[] = {P::kInterruptCheck, P::kEnableCheck, P::kAckCheck,
                             P::kGeneralCallCheck};
        // Half of the clicks go to the four flag boxes, which the more numerous address boxes
        // would otherwise crowd out.
        int id =
            pick(0, 1) == 0 ? boxes[pick(0, 3)] : pick(P::kFirstAddressBox, P::kLastAddressBox);
        page.UserClick(id);
        trail << "click " << id << "; ";
        break;
      }
      case 1: {
        int index = pick(-1, 3);
        page.UserSelect(P::kPrescalerList, index);
        trail << "prescaler " << index << "; ";
        break;
      }
      case 2: {
        int index = pick(0, 9) == 0 ? -1 : pick(0, 1);
        page.UserSelect(P::kUnitList, index);
        trail << "unit " << index << "; ";
        break;
      }
      case 3:
      case 4: {
        std::string text =
            pick(0, 2) == 0 ? Format("%.6g", std::uniform_real_distribution<double>(0, 2e6)(random))
                            : kTexts[pick(0, std::size(kTexts) - 1)];
        page.UserType(P::kRateEdit, text);
        trail << "type '" << text << "'; ";
        break;
      }
      case 5:
        mhz = kCrystals[pick(0, std::size(kCrystals) - 1)];
        page.OnCrystalChanged(mhz);
        trail << "crystal " << mhz << "; ";
        break;
      default: {
        // A loaded record can hold what no control offers: list indexes outside their lists, a
        // TWBR outside 0 to 255, and rates that are negative, huge or not a number.
        TwiSettings s;
        s.prescaler = pick(-2, 5);
        s.twbr = pick(-300, 600);
        const double rates[] = {0, 100, 400000, -1, 1e-300, 1e300, std::nan(""), 33.3};
        s.rate = pick(0, 1) == 0 ? std::uniform_real_distribution<double>(0, 1000)(random)
                                 : rates[pick(0, std::size(rates) - 1)];
        s.unit = pick(-1, 2);
        // All 32 bits are random, so the record may be negative and carry bits above the
        // register's byte.
        s.twar = static_cast<std::int32_t>(random());
        s.twea = pick(-1, 2);
        s.twen = pick(-1, 2);
        s.twie = pick(-1, 2);
        page.SetSettings(s);
        trail << "load {" << s.prescaler << "," << s.twbr << "," << s.rate << "," << s.unit << ","
              << s.twar << "}; ";
      }
    }
    ExpectPageAgreesWithCode(page, mhz, trail.str());
    // The walk ends at the first disagreement, so the last entry of the reported trail is the
    // action that caused it. A fatal assertion leaves only the helper, which is why the test has
    // to ask.
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Streams, TwiProperty, testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
}  // namespace megainit
