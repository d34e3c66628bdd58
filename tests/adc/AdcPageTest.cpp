// The ADC page as the user drives it: statements, the clock message, the reference
// voltage it remembers, the channel list per device, and loading a record.
#include "peripherals/adc/AdcPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/adc/AdcClock.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = AdcPage;

// Drives the ADC page through a Workbench that has PORT and ADC in use. The User methods act as
// clicks, picks and typing, SetSettings loads a record, and the tests then compare three views of
// the same state: the texts on the page, the record it returns and the source that Generate
// writes. Generate also reads the voltage edit, so it can report a bad number and it fixes which
// voltage counts as the last good one. Messages gather in bench.prompter, which tests clear before
// they count.
class AdcPageTest : public ::testing::Test {
 protected:
  AdcPageTest() {
    bench.Use("PORT");
    bench.Use("ADC");
    bench.PickDialect("ICC");
  }
  // The cast gives access to GetSettings, SetSettings and SavedExternalVoltage; it is unchecked
  // and relies on kAdc naming an AdcPage.
  AdcPage& page() { return static_cast<AdcPage&>(bench.dialog.page(PageId::kAdc)); }
  // Generates anew on each call, so a voltage text that is no number adds a message each time.
  bool InSource(const std::string& piece) {
    return bench.Generate().find(piece) != std::string::npos;
  }

  Workbench bench;
};

// The clock text follows from 8 MHz and the first prescaler, 2: 4000 KHz, 13 clocks in 3.25 us
// shown as 3, and 4000 / 13 = 307.692 KHz.
TEST_F(AdcPageTest, FreshPage) {
  struct Shown {
    int id;
    std::string text;
  } shown[] = {
      {P::kVoltageEdit, "5"},
      {P::kReferenceBox, "ADMUX&=~(BIT(7)|BIT(6));"},
      {P::kChannelBox, "ADMUX=(ADMUX & 0xe0);"},
      {P::kTriggerBox, "SFIOR=(SFIOR & 0x0f);"},
      {P::kPrescalerBox, "ADCSRA=(ADCSRA & 0xf8)|0x01;"},
      {P::kClockLabel,
       "ADC时钟频率为4000 KHz,转换时间为3 us不合理,采样频率为307.692 KHz,转换精度可能不高"},
      {P::kLayoutLabel,
       "ADCH:   --   --   --   --   --   --  ADC9 ADC8\r\nADCL:  ADC7 ADC6 ADC5 ADC4 ADC3 ADC2 "
       "ADC1 ADC0"},
      {P::kStartHint, "ADCSRA|=BIT(ADSC);或使用带噪声抑制模式,如:"},
      {P::kSleepHint, "SEI();\r\nMCUCR|=0x90;\r\nasm(\"SLEEP\");\r\nNOP();\r\n"},
      {P::kPollHint, "while(!(ADCSRA & BIT(ADIF)));"},
  };
  for (const Shown& s : shown) EXPECT_EQ(page().Text(s.id), s.text) << s.id;
  for (int list : {P::kReferenceList, P::kChannelList, P::kTriggerList, P::kPrescalerList}) {
    EXPECT_EQ(page().Selection(list), 0) << list;
  }
  EXPECT_EQ(page().Get(P::kChannelList).items.size(), 32u);
  EXPECT_EQ(page().SelectedText(P::kReferenceList), "AREF (外部参考电压)");
  // The trigger list stays disabled until auto trigger is ticked.
  EXPECT_FALSE(page().IsEnabled(P::kTriggerList));
  EXPECT_TRUE(page().IsChecked(P::kRightRadio));
  EXPECT_FALSE(page().IsChecked(P::kLeftRadio));
  for (int box : {P::kEnableCheck, P::kStartCheck, P::kAutoTriggerCheck, P::kInterruptCheck}) {
    EXPECT_FALSE(page().IsChecked(box)) << box;
  }
  EXPECT_TRUE(page().Get(P::kSleepHint).multiline);
  // An untouched page must give the default record, or a fresh project would differ from one that
  // was saved and loaded.
  EXPECT_EQ(page().GetSettings(), AdcSettings{});
  EXPECT_TRUE(bench.prompter.entries.empty());
}

// Statements clear a field before they set it, except reference item 2, which sets both bits and
// needs no clearing. Trigger item n is n << 5, so item 3 is 0x60. Prescaler item n is stored as n
// + 1, so item 6 is 0x07.
TEST_F(AdcPageTest, StatementOfEachItem) {
  struct Case {
    int list;
    int box;
    int item;
    const char* statement;
  } cases[] = {
      {P::kReferenceList, P::kReferenceBox, 0, "ADMUX&=~(BIT(7)|BIT(6));"},
      {P::kReferenceList, P::kReferenceBox, 1, "ADMUX=(ADMUX & 0x7f)|BIT(6);"},
      {P::kReferenceList, P::kReferenceBox, 2, "ADMUX|=BIT(7)|BIT(6);"},
      {P::kChannelList, P::kChannelBox, 0, "ADMUX=(ADMUX & 0xe0);"},
      {P::kChannelList, P::kChannelBox, 1, "ADMUX=(ADMUX & 0xe0)|0x01;"},
      {P::kChannelList, P::kChannelBox, 10, "ADMUX=(ADMUX & 0xe0)|0x0a;"},
      {P::kChannelList, P::kChannelBox, 29, "ADMUX=(ADMUX & 0xe0)|0x1d;"},
      {P::kChannelList, P::kChannelBox, 31, "ADMUX=(ADMUX & 0xe0)|0x1f;"},
      {P::kTriggerList, P::kTriggerBox, 0, "SFIOR=(SFIOR & 0x0f);"},
      {P::kTriggerList, P::kTriggerBox, 1, "SFIOR=(SFIOR & 0x0f)|0x20;"},
      {P::kTriggerList, P::kTriggerBox, 2, "SFIOR=(SFIOR & 0x0f)|0x40;"},
      {P::kTriggerList, P::kTriggerBox, 3, "SFIOR=(SFIOR & 0x0f)|0x60;"},
      {P::kTriggerList, P::kTriggerBox, 4, "SFIOR=(SFIOR & 0x0f)|0x80;"},
      {P::kTriggerList, P::kTriggerBox, 5, "SFIOR=(SFIOR & 0x0f)|0xa0;"},
      {P::kTriggerList, P::kTriggerBox, 6, "SFIOR=(SFIOR & 0x0f)|0xc0;"},
      {P::kTriggerList, P::kTriggerBox, 7, "SFIOR=(SFIOR & 0x0f)|0xe0;"},
      {P::kPrescalerList, P::kPrescalerBox, 0, "ADCSRA=(ADCSRA & 0xf8)|0x01;"},
      {P::kPrescalerList, P::kPrescalerBox, 3, "ADCSRA=(ADCSRA & 0xf8)|0x04;"},
      {P::kPrescalerList, P::kPrescalerBox, 6, "ADCSRA=(ADCSRA & 0xf8)|0x07;"},
  };
  page().UserClick(P::kAutoTriggerCheck);  // the trigger list takes picks only when enabled
  for (const Case& c : cases) {
    page().UserSelect(c.list, c.item);
    EXPECT_EQ(page().Text(c.box), c.statement) << c.list << " item " << c.item;
  }
}

TEST_F(AdcPageTest, ChannelItemsOnM16AndM32) {
  const std::vector<std::string>& items = page().Get(P::kChannelList).items;
  ASSERT_EQ(items.size(), 32u);
  EXPECT_EQ(items[0], "ADC0 单通道输入");
  EXPECT_EQ(items[7], "ADC7 单通道输入");
  EXPECT_EQ(items[8], "ADC0(正) ADC0(负) (10x)   调零");
  EXPECT_EQ(items[15], "ADC3(正) ADC2(负) (200x)  差分");
  EXPECT_EQ(items[16], "ADC0(正) ADC1(负) (1x)    差分");
  EXPECT_EQ(items[29], "ADC5(正) ADC2(负) (1x)    差分");
  EXPECT_EQ(items[30], "1.22V       (基准电压)");
  EXPECT_EQ(items[31], "0V (GND)");
}

// The ATmega8 has no differential inputs; a device change starts again at ADC0.
TEST_F(AdcPageTest, DeviceChangeRebuildsTheChannelList) {
  // Item 20 does not exist in the ATmega8's list of 16, so a selection kept across the change
  // would point past its end.
  page().UserSelect(P::kChannelList, 20);
  bench.PickDevice("M8");
  const std::vector<std::string>& items = page().Get(P::kChannelList).items;
  ASSERT_EQ(items.size(), 16u);
  for (int i = 8; i < 14; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)], "保留") << i;
  EXPECT_EQ(items[14], "1.22V       (基准电压)");
  EXPECT_EQ(items[15], "0V (GND)");
  EXPECT_EQ(page().Selection(P::kChannelList), 0);
  EXPECT_EQ(page().Text(P::kChannelBox), "ADMUX=(ADMUX & 0xe0);");
  // The code must fall back to ADC0 along with the list, not just the display.
  EXPECT_TRUE(InSource(" ADMUX\t= 0x00;\r\n"));

  page().UserSelect(P::kChannelList, 14);
  EXPECT_EQ(page().Text(P::kChannelBox), "ADMUX=(ADMUX & 0xe0)|0x0e;");
  std::string m8 = bench.Generate();
  EXPECT_NE(m8.find(" ADMUX\t= 0x0E;\r\n"), std::string::npos);
  // On the ATmega8 code 14 is scaled as single-ended; on the ATmega32 the same code would get the
  // gain 200 formula.
  EXPECT_NE(m8.find(" voltage=(value*5000)>>10;\r\n"), std::string::npos) << m8;

  bench.PickDevice("M32");
  EXPECT_EQ(page().Get(P::kChannelList).items.size(), 32u);
  // Item 14 exists in both lists but means different inputs, so the way back resets the choice
  // too.
  EXPECT_EQ(page().Selection(P::kChannelList), 0);
}

TEST_F(AdcPageTest, ClockMessageFollowsCrystalAndPrescaler) {
  // Item 5 divides by 64: 8 MHz gives 125 KHz, and 13 clocks take 104 us. That lies within the
  // accepted range, so the text carries no warning.
  page().UserSelect(P::kPrescalerList, 5);
  EXPECT_EQ(page().Text(P::kClockLabel),
            "ADC时钟频率为125 KHz,转换时间为104 us,采样频率为9.615 KHz");
  bench.PickCrystal("1.0000");
  // 1 MHz / 16 is 62.5 KHz, shown truncated as 62, while the time and the sampling rate come from
  // the exact 62500 Hz: 208 us and 4.808 KHz.
  page().UserSelect(P::kPrescalerList, 3);
  EXPECT_EQ(page().Text(P::kClockLabel),
            "ADC时钟频率为62 KHz,转换时间为208 us,采样频率为4.808 KHz");
  // 31.25 KHz is too slow, which brings the same warning as a clock that is too fast.
  page().UserSelect(P::kPrescalerList, 4);
  EXPECT_EQ(page().Text(P::kClockLabel),
            "ADC时钟频率为31 KHz,转换时间为416 us不合理,采样频率为2.404 KHz,转换精度可能不高");
  // No prescaler is picked after this, so the label has to follow the crystal by itself: 16 MHz /
  // 32 is 500 KHz.
  bench.PickCrystal("16.0000");
  EXPECT_EQ(page().Text(P::kClockLabel),
            "ADC时钟频率为500 KHz,转换时间为26 us不合理,采样频率为38.462 KHz,转换精度可能不高");
  // Without a crystal frequency there is nothing to divide, so a fixed text takes the place of the
  // numbers.
  page().OnCrystalChanged(0.0);
  EXPECT_EQ(page().Text(P::kClockLabel), kNoAdcClockText);
}

// The AREF voltage comes back with AREF after the internal reference, not after AVCC.
TEST_F(AdcPageTest, RemembersTheArefVoltage) {
  struct Step {
    const char* typed;  // nullptr: nothing typed before the pick
    int reference;
    const char* shown;
  };
  // The AREF voltage is stored at the moment the user goes from AREF to the internal reference. In
  // the second sequence 3.3 is lost because AVCC was picked instead, and AREF comes back with 5.
  // In the fourth, picking the internal reference twice must not store 2.56 over 4.1.
  const std::vector<std::vector<Step>> sequences{
      {{"3.3", 2, "2.56"}, {nullptr, 0, "3.3"}},
      {{"3.3", 1, "5"}, {nullptr, 0, "5"}},
      // Neither AVCC's 5 V nor the internal 2.56 V takes the place of the AREF voltage.
      {{"3.3", 2, "2.56"}, {nullptr, 1, "5"}, {nullptr, 2, "2.56"}, {nullptr, 0, "3.3"}},
      {{"4.1", 2, "2.56"}, {nullptr, 2, "2.56"}, {nullptr, 0, "4.1"}},
      // What is typed for another reference is not an AREF voltage either.
      {{"3.3", 1, "5"}, {"4.5", 2, "2.56"}, {nullptr, 0, "5"}},
  };
  for (std::size_t n = 0; n < sequences.size(); ++n) {
    // The remembered voltage lives in the page, so a bench shared between sequences would carry it
    // from one to the next.
    Workbench fresh;
    Page& adc = fresh.dialog.page(PageId::kAdc);
    for (const Step& step : sequences[n]) {
      // Typing comes before the pick because the pick replaces the text of the edit.
      if (step.typed != nullptr) adc.UserType(P::kVoltageEdit, step.typed);
      adc.UserSelect(P::kReferenceList, step.reference);
      EXPECT_EQ(adc.Text(P::kVoltageEdit), step.shown) << "sequence " << n;
    }
  }
}

TEST_F(AdcPageTest, AutoTriggerEnablesTheTriggerList) {
  page().UserClick(P::kAutoTriggerCheck);
  EXPECT_TRUE(page().IsEnabled(P::kTriggerList));
  page().UserSelect(P::kTriggerList, 6);
  // The second click takes the tick away again; the pick of item 6 in between needed the list
  // enabled.
  page().UserClick(P::kAutoTriggerCheck);
  EXPECT_FALSE(page().IsEnabled(P::kTriggerList));
  // The trigger chosen before still enters SFIOR.
  EXPECT_TRUE(
      InSource(" SFIOR |= 0xC0;\r\n ACSR\t= 0x80; //禁止模拟比较器\r\n ADCSRA\t= 0x01;\r\n"));
}

TEST_F(AdcPageTest, AdjustmentRadios) {
  // The two radios exclude each other, and the layout label and ADMUX bit 5 (0x20) have to follow
  // the click.
  page().UserClick(P::kLeftRadio);
  EXPECT_TRUE(page().IsChecked(P::kLeftRadio));
  EXPECT_FALSE(page().IsChecked(P::kRightRadio));
  EXPECT_EQ(page().Text(P::kLayoutLabel),
            "ADCH:  ADC9 ADC8  ADC7 ADC6 ADC5 ADC4 ADC3 ADC2\r\nADCL:  ADC1 ADC0   --   --   --   "
            "--   --   --  ");
  EXPECT_EQ(page().GetSettings().leftAdjust, 1);
  EXPECT_TRUE(InSource(" ADMUX\t= 0x20;\r\n"));
  page().UserClick(P::kRightRadio);
  EXPECT_EQ(page().GetSettings().leftAdjust, 0);
  // Twelve characters are enough to tell the layouts apart: the left-adjusted text has ADC9 at
  // this place.
  EXPECT_EQ(page().Text(P::kLayoutLabel).substr(0, 12), "ADCH:   --  ");
}

TEST_F(AdcPageTest, EveryTickReachesTheCode) {
  page().UserSelect(P::kReferenceList, 1);
  page().UserSelect(P::kPrescalerList, 5);
  page().UserClick(P::kEnableCheck);
  page().UserClick(P::kInterruptCheck);
  // The ticks add up as 0x80 for enable, 0x08 for the interrupt and 6 for prescaler item 5, giving
  // 0x8E.
  std::string text = bench.Generate();
  EXPECT_NE(text.find(" ADMUX\t= 0x40;\r\n SFIOR |= 0x00;\r\n ACSR\t= 0x80; //禁止模拟比较器\r\n"
                      " ADCSRA\t= 0x8E;\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" voltage=(value*5000)>>10;\r\n"), std::string::npos);
  EXPECT_NE(text.find("#pragma interrupt_handler adc_isr:17\r\n"), std::string::npos);
  // The ports are set up before the ADC, and interrupts are enabled after both, so no ISR runs
  // during the setup.
  EXPECT_NE(text.find(" port_init();\r\n adc_init();\r\n SEI();"), std::string::npos);
  page().UserClick(P::kStartCheck);
  page().UserClick(P::kAutoTriggerCheck);
  // Start adds 0x40 and auto trigger 0x20 to the earlier 0x8E.
  EXPECT_TRUE(InSource(" ADCSRA\t= 0xEE;\r\n"));
}

// A voltage text that is no number is reported once per reading and the voltage before
// it stays; the ticks are read all the same.
TEST_F(AdcPageTest, VoltageThatIsNotANumber) {
  page().UserType(P::kVoltageEdit, "3.3");
  // Without this reading 3.3 would not be the voltage before the bad text, and the fallback below
  // would not be 3300.
  bench.Generate();  // reads the voltage
  // One tick is set before the bad text and one after it; both must show in ADCSRA as 0x80 | 0x40
  // | 0x01 = 0xC1.
  page().UserClick(P::kStartCheck);
  page().UserType(P::kVoltageEdit, "3,3");
  page().UserClick(P::kEnableCheck);
  // Drops whatever the steps above may have reported, so that the count covers this one Generate.
  bench.prompter.entries.clear();
  std::string text = bench.Generate();
  // An ASSERT, because the next line reads entry 0.
  ASSERT_EQ(bench.prompter.entries.size(), 1u);
  EXPECT_EQ(bench.prompter.entries[0].text, kNotANumberText);
  EXPECT_NE(text.find(" voltage=(value*3300)>>10;\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" ADCSRA\t= 0xC1;\r\n"), std::string::npos) << text;
  // The bad text stays in the edit, so the user can correct it.
  EXPECT_EQ(page().Text(P::kVoltageEdit), "3,3");

  // strtod would take inf, nan and 0x10 as numbers and turn 1e999 into infinity; the edit must
  // refuse them like an empty text.
  for (const char* junk : {"", "inf", "1e999", "nan", "0x10"}) {
    bench.prompter.entries.clear();
    page().UserType(P::kVoltageEdit, junk);
    // The pick reads the edit, which gives the one message, and then shows the remembered voltage.
    // That is still 5, since the 3.3 typed above was never followed by a pick of the internal
    // reference.
    page().UserSelect(P::kReferenceList, 0);  // AREF: the remembered 5 V is shown
    EXPECT_EQ(bench.prompter.entries.size(), 1u) << junk;
    EXPECT_EQ(page().Text(P::kVoltageEdit), "5") << junk;
  }
}

// Loads a record with almost every field off its default and follows it into the page and the
// code. ADMUX is 0xC0 | 0x20 | 9 = 0xE9. ADCSRA is 0x80 | 0x40 | 0x20 | 5 = 0xE5, with prescaler
// item 4 stored as 5, which is also why the clock is 8 MHz / 32 = 250 KHz.
TEST_F(AdcPageTest, LoadingARecord) {
  AdcSettings s;
  s.autoTrigger = 1;
  s.enable = 1;
  s.startConversion = 1;
  s.leftAdjust = 1;
  s.channel = 9;
  s.reference = 2;
  s.trigger = 3;
  s.prescaler = 4;
  s.voltage = 2.5;
  page().SetSettings(s);
  EXPECT_EQ(page().SelectedText(P::kChannelList), "ADC1(正) ADC0(负) (10x)   差分");
  EXPECT_EQ(page().Text(P::kChannelBox), "ADMUX=(ADMUX & 0xe0)|0x09;");
  EXPECT_EQ(page().Text(P::kReferenceBox), "ADMUX|=BIT(7)|BIT(6);");
  EXPECT_EQ(page().Text(P::kTriggerBox), "SFIOR=(SFIOR & 0x0f)|0x60;");
  EXPECT_EQ(page().Text(P::kPrescalerBox), "ADCSRA=(ADCSRA & 0xf8)|0x05;");
  EXPECT_EQ(page().Text(P::kClockLabel),
            "ADC时钟频率为250 KHz,转换时间为52 us不合理,采样频率为19.231 KHz,转换精度可能不高");
  EXPECT_TRUE(page().IsEnabled(P::kTriggerList));
  EXPECT_TRUE(page().IsChecked(P::kLeftRadio));
  EXPECT_FALSE(page().IsChecked(P::kRightRadio));
  EXPECT_TRUE(page().IsChecked(P::kStartCheck));
  // Loading is no pick by the user: the record's 2.5 stays although the internal reference would
  // put 2.56 there.
  EXPECT_EQ(page().Text(P::kVoltageEdit), "2.5");
  // Nothing may be lost or rounded between loading a record and reading it back.
  EXPECT_EQ(page().GetSettings(), s);
  std::string text = bench.Generate();
  EXPECT_NE(text.find(" ADMUX\t= 0xE9;\r\n SFIOR |= 0x60;\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" ADCSRA\t= 0xE5;\r\n"), std::string::npos);
  EXPECT_NE(text.find(" voltage+=((value*2500)>>10)/5;//计算差分电压\r\n"), std::string::npos);
  EXPECT_TRUE(bench.prompter.entries.empty());
}

// An index no item stands for shows no choice; the code and the clock message use the
// list's first item, and the record keeps what it held.
TEST_F(AdcPageTest, LoadingIndicesBeyondTheLists) {
  AdcSettings s;
  // The lists end at 31, 7 and 6, so each index is one past the last item.
  s.channel = 32;
  s.trigger = 8;
  s.prescaler = 7;
  s.interrupt = 1;
  page().SetSettings(s);
  // The reference box is left out because the record's reference, 0, is a valid item.
  for (int box : {P::kChannelBox, P::kTriggerBox, P::kPrescalerBox}) {
    EXPECT_EQ(page().Text(box), "请选择") << box;
  }
  EXPECT_EQ(page().Text(P::kClockLabel),
            "ADC时钟频率为4000 KHz,转换时间为3 us不合理,采样频率为307.692 KHz,转换精度可能不高");
  // 0x09 is the interrupt bit 0x08 plus 1 for the first prescaler; a raw 7 + 1 would have run into
  // that same bit 3.
  EXPECT_TRUE(
      InSource(" ADMUX\t= 0x00;\r\n SFIOR |= 0x00;\r\n ACSR\t= 0x80; //禁止模拟比较器\r\n"
               " ADCSRA\t= 0x09;\r\n"));
  // Read after Generate on purpose: writing the code with the first items must not change the
  // stored indices.
  AdcSettings kept = page().GetSettings();
  EXPECT_EQ(kept.channel, 32);
  EXPECT_EQ(kept.trigger, 8);
  EXPECT_EQ(kept.prescaler, 7);
}

// The remembered AREF voltage is the page's, not the record's: a loaded AREF voltage
// becomes the one remembered when the user picks the internal reference.
TEST_F(AdcPageTest, LoadedArefVoltageIsRememberedByThePage) {
  AdcSettings s;
  s.voltage = 3.3;
  page().SetSettings(s);
  EXPECT_EQ(page().Text(P::kVoltageEdit), "3.3");
  // Loading has put 3.3 in the edit but left the remembered value at its initial 5.
  EXPECT_EQ(page().SavedExternalVoltage(), 5.0);
  // Leaving AREF for the internal reference is what stores the loaded 3.3.
  page().UserSelect(P::kReferenceList, 2);
  EXPECT_EQ(page().SavedExternalVoltage(), 3.3);
  page().UserSelect(P::kReferenceList, 0);
  EXPECT_EQ(page().Text(P::kVoltageEdit), "3.3");
}

}  // namespace
}  // namespace megainit::test
