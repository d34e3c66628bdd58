// What only the Timer2 page has: the asynchronous clock from the TOSC1 pin and the
// prescaler taps 32, 128, 256 and 1024. The behaviour it shares with the Timer0 page is
// tested on both in timer8/Timer8PageTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/timer2/Timer2Page.h"
#include "support/RecordingPrompter.h"
#include "timer8/PageChecks.h"

namespace megainit {
namespace {

using P = Timer2Page;

enum { kUs, kMs, kHz, kKhz, kMhz };
enum { kToscHz, kToscKhz, kToscMhz };
enum { kNoClock, kDiv1, kDiv8, kDiv32, kDiv64, kDiv128, kDiv256, kDiv1024 };
enum { kNormal, kPhaseCorrect, kCtc, kFastPwm };

const char* const kWatchFigures128 =
    "0.256 kHz,最小定时频率1.000 Hz\r\r最大定时间隔为1000.000 ms,单步间隔3906.250 us";

class Timer2PageTest : public testing::Test {
 protected:
  Timer2PageTest() {
    page.Create();
    page.OnCrystalChanged(8.0);
  }

  const std::string& Show(int id) { return page.Text(id); }
  std::string Fragment() { return page.GenerateCode(DeviceOf("M32")).text; }
  bool FragmentHas(const std::string& piece) { return Fragment().find(piece) != std::string::npos; }
  void Search(int mode, int clock, int unit, const std::string& value) {
    page.UserSelect(P::kModeList, mode);
    page.UserSelect(P::kClockList, clock);
    page.UserSelect(P::kUnitList, unit);
    page.UserType(P::kTimeEdit, value);
  }
  // The timer from a 32.768 kHz watch crystal on TOSC1.
  void UseWatchCrystal() {
    page.UserClick(P::kAsyncCheck);
    page.UserSelect(P::kToscUnitList, kToscKhz);
    page.UserType(P::kToscEdit, "32.768");
  }
  void ExpectNoBadFigures() { test::ExpectNoBadFigures(page); }

  test::RecordingPrompter prompter;
  Timer2Page page{prompter};
};

// The TOSC1 controls of a fresh page; the rest of it is as on the Timer0 page.
TEST(Timer2PageFresh, ToscOneMegahertzDisabledUntilAs2) {
  test::RecordingPrompter prompter;
  Timer2Page page{prompter};
  page.Create();
  page.OnCrystalChanged(8.0);
  EXPECT_EQ(page.Text(P::kToscEdit), "1");
  EXPECT_EQ(page.SelectedText(P::kToscUnitList), "MHz");
  EXPECT_FALSE(page.IsEnabled(P::kToscEdit));
  EXPECT_FALSE(page.IsEnabled(P::kToscUnitList));
  EXPECT_FALSE(page.IsChecked(P::kAsyncCheck));
  // No statements beside the mode, output and clock lists on this page.
  EXPECT_FALSE(page.Has(1038));
  EXPECT_FALSE(page.Has(1043));
  EXPECT_FALSE(page.Has(1044));
  // Timer2 is the same on every device.
  EXPECT_EQ(page.GenerateCode(DeviceOf("M8")).text, page.GenerateCode(DeviceOf("M32")).text);
  EXPECT_TRUE(prompter.entries.empty());
}

TEST_F(Timer2PageTest, ToscCaptions) {
  EXPECT_EQ(page.Get(P::kToscUnitList).items, (std::vector<std::string>{"Hz", "KHz", "MHz"}));
  EXPECT_EQ(page.Get(P::kAsyncCheck).text, "AS2(使用异步时钟)");
}

TEST_F(Timer2PageTest, WatchCrystalOneSecond) {
  UseWatchCrystal();
  Search(kNormal, kDiv128, kMs, "1000");
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(Show(P::kInfoBox), kWatchFigures128);
  EXPECT_EQ(Show(P::kTcntEdit), " 0x00");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1000.000 ms,误差0.000%");
  EXPECT_EQ(Show(P::kOverflowStatement), "TIMSK|=BIT(TOIE2);");
  EXPECT_TRUE(FragmentHas(" ASSR   = 0x08;//异步时钟模式\r\n TCNT2  = 0x00;//初始值\r\n"));
  EXPECT_TRUE(FragmentHas(" TIMSK |= 0x40;//中断允许\r\n TCCR2  = 0x05;//启动定时器\r\n"));
  EXPECT_TRUE(FragmentHas("void timer2_ovf_isr(void)\r\n{\r\n TCNT2 = 0x00;\r\n}\r\n"));
  EXPECT_TRUE(prompter.entries.empty());

  page.UserSelect(P::kClockList, kDiv1024);
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  EXPECT_EQ(Show(P::kOcrEdit), " 0xDF");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1000.000 ms,误差0.000%");
  EXPECT_TRUE(FragmentHas(" TCCR2  = 0x07;"));

  // The same frequency in MHz; the timer clock stays 32768 Hz.
  page.UserSelect(P::kToscUnitList, kToscMhz);
  EXPECT_EQ(Show(P::kToscEdit), "0.032768");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  EXPECT_EQ(Show(P::kInfoBox),
            "0.032 kHz,最小定时频率0.125 Hz\r\r最大定时间隔为8000.000 ms,单步间隔31250.000 us");
  page.UserSelect(P::kToscUnitList, kToscHz);
  EXPECT_EQ(Show(P::kToscEdit), "32768");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  EXPECT_EQ(page.GetSettings().toscUnit, kToscHz);
  EXPECT_EQ(page.GetSettings().toscFrequency, 32768);
}

// Clearing AS2 brings the crystal back; a crystal change while AS2 is set changes nothing.
TEST_F(Timer2PageTest, CrystalAndAsynchronousClock) {
  UseWatchCrystal();
  Search(kNormal, kDiv1024, kMs, "1000");
  page.OnCrystalChanged(16.0);
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  EXPECT_EQ(Show(P::kInfoBox),
            "0.032 kHz,最小定时频率0.125 Hz\r\r最大定时间隔为8000.000 ms,单步间隔31250.000 us");
  page.UserClick(P::kAsyncCheck);
  EXPECT_FALSE(page.IsEnabled(P::kToscEdit));
  EXPECT_FALSE(page.IsEnabled(P::kToscUnitList));
  EXPECT_EQ(Show(P::kInfoBox),
            "15.625 kHz,最小定时频率61.035 Hz\r\r最大定时间隔为16.384 ms,单步间隔64.000 us");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x00");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为16.384 ms,误差6003.516%");
  EXPECT_TRUE(FragmentHas(" ASSR   = 0x00;"));
  // Setting AS2 again takes the TOSC1 frequency the edit still holds.
  page.UserClick(P::kAsyncCheck);
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  EXPECT_TRUE(FragmentHas(" ASSR   = 0x08;"));
}

// A unit change keeps the period of the time edit, and the TOSC1 frequency's value.
TEST_F(Timer2PageTest, UnitChangesConvertBothEdits) {
  Search(kNormal, kDiv32, kUs, "100");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kTimeEdit), "10");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为10.000 KHz,误差0.000%");
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(Show(P::kTimeEdit), "0.1");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE7");
  EXPECT_EQ(page.GetSettings().unit, kMs);

  page.UserClick(P::kAsyncCheck);
  struct Step {
    int unit;
    const char* shown;
  };
  for (Step step : {Step{kToscKhz, "1000"}, Step{kToscHz, "1000000"}, Step{kToscMhz, "1"},
                    Step{kToscKhz, "1000"}}) {
    page.UserSelect(P::kToscUnitList, step.unit);
    EXPECT_EQ(Show(P::kToscEdit), step.shown) << step.unit;
    // 1 MHz / 32: one count lasts 32 us, so 100 us is nearest to 3 counts.
    EXPECT_EQ(Show(P::kTcntEdit), " 0xFD");
  }
  EXPECT_TRUE(prompter.entries.empty());
}

TEST_F(Timer2PageTest, CtcToggleTextsAndRegister) {
  Search(kCtc, kDiv32, kKhz, "1");
  page.UserSelect(P::kOutputList, 1);
  EXPECT_TRUE(FragmentHas(" OCR2   = 0x7C;"));
  EXPECT_TRUE(FragmentHas(" TCCR2  = 0x1B;"));
  EXPECT_EQ(
      Show(P::kInfoBox),
      "CTC产生的频率范围为0.488 KHz ~ 125.000 KHz\r     时间间隔范围为8.000 us ~ 2048.000 us\r"
      "注:只有选<匹配时OC2取反>才有占空比为50%的波形输出,其它的只能通过匹配中断实现");
  page.UserSelect(P::kModeList, kNormal);
  page.UserSelect(P::kOutputList, 1);
  EXPECT_EQ(Show(P::kInfoBox),
            "      此时无论TCNT2与OCR2赋什么值都产生\r周期为2048.000 us\r频率为0.488 KHz\r"
            "占空比为50%的方波");
}

// On this page sources 6 and 7 are prescaler taps, also for the PWM modes.
TEST_F(Timer2PageTest, PwmOnTheUpperPrescalerTaps) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv256);
  page.UserSelect(P::kOutputList, 2);
  EXPECT_TRUE(page.IsEnabled(P::kDutySlider));
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 的频率为\r122.070 Hz");
  EXPECT_EQ(Show(P::kDutyLine), "50.00%,高电平时间4096.00 us,周期8192.00 us");
  EXPECT_EQ(Show(P::kResultLine), "定时器工作于PWM模式");
  page.UserSlide(P::kDutySlider, 31);
  EXPECT_EQ(Show(P::kOcrEdit), " 0x1F");
  EXPECT_EQ(Show(P::kDutyLine), "12.50%,高电平时间1024.00 us,周期8192.00 us");
  page.UserSelect(P::kOutputList, 0);
  EXPECT_EQ(Show(P::kDutyLine), "没有配置OC0输出允许,即没有PWM输出");

  page.UserSelect(P::kModeList, kPhaseCorrect);
  page.UserSelect(P::kClockList, kDiv1024);
  page.UserSelect(P::kOutputList, 3);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 的频率为\r15.319 Hz");
  EXPECT_EQ(Show(P::kDutyLine), "87.84%,高电平时间57344.00 us,周期65280.00 us");
  EXPECT_TRUE(
      FragmentHas(" OCR2   = 0x1F;//匹配值\r\n TIMSK |= 0x00;//中断允许\r\n TCCR2  = 0x77;"));
}

TEST_F(Timer2PageTest, ToscEditRules) {
  UseWatchCrystal();
  Search(kNormal, kDiv1024, kMs, "1000");
  // A decimal point waits for a digit; an empty edit makes the frequency 1.0 silently.
  page.UserType(P::kToscEdit, "16.");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  page.UserType(P::kToscEdit, "");
  EXPECT_EQ(Show(P::kToscEdit), "");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
  // Reading the controls complains about the empty edit; the frequency stays 1.0.
  EXPECT_EQ(page.GetSettings().toscFrequency, 1.0);
  ASSERT_EQ(prompter.entries.size(), 1u);
  EXPECT_EQ(prompter.entries[0].text, "请输入一个数字。");
  prompter.entries.clear();
  // 0 counts as 1 (1 kHz) but the typed "0" stays, the start of "0.5" perhaps, until the
  // typing is done: a save shows the 1 the page counts.
  page.UserType(P::kToscEdit, "0");
  EXPECT_EQ(Show(P::kToscEdit), "0");
  EXPECT_EQ(Show(P::kInfoBox),
            "0.001 kHz,最小定时频率0.004 Hz\r\r最大定时间隔为262144.000 ms,单步间隔1024000.000 us");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xFF");  // 1 s is below one count of 1.024 s
  page.CommitTyping();
  EXPECT_EQ(Show(P::kToscEdit), "1");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xFF");
  EXPECT_TRUE(prompter.entries.empty());
  // Text that is not a number: reported once, the frequency stays.
  page.UserType(P::kToscEdit, "32.768");
  page.UserType(P::kToscEdit, "fast");
  ASSERT_EQ(prompter.entries.size(), 1u);
  EXPECT_EQ(prompter.entries[0].text, "请输入一个数字。");
  EXPECT_EQ(Show(P::kToscEdit), "32.768");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xE0");
}

// An empty TOSC1 edit is no number: every action that reads it complains once.
TEST_F(Timer2PageTest, EmptyToscEditIsReportedByEveryAction) {
  UseWatchCrystal();
  page.UserType(P::kToscEdit, "");
  EXPECT_TRUE(prompter.entries.empty());
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(prompter.entries.size(), 1u);
  page.UserClick(P::kCompareCheck);
  EXPECT_EQ(prompter.entries.size(), 2u);
  EXPECT_EQ(page.GetSettings().toscFrequency, 1.0);
  EXPECT_EQ(prompter.entries.size(), 3u);
  // The unit change reads the edit, then shows the frequency, which ends the complaints.
  page.UserSelect(P::kToscUnitList, kToscHz);
  EXPECT_EQ(prompter.entries.size(), 4u);
  EXPECT_EQ(Show(P::kToscEdit), "1000");  // the 1.0 KHz an empty edit stands for
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(prompter.entries.size(), 4u);
}

// A TOSC1 frequency below 1 Hz leaves no timer clock, and one below 2N Hz no CTC range.
TEST_F(Timer2PageTest, ToscBelowUsableFrequencies) {
  page.UserClick(P::kAsyncCheck);
  page.UserSelect(P::kToscUnitList, kToscHz);
  Search(kNormal, kDiv1024, kMs, "1000");
  for (const char* low : {"0.5", "-5", "-1e300"}) {
    page.UserType(P::kToscEdit, low);
    EXPECT_EQ(Show(P::kInfoBox), "0 Hz") << low;
    EXPECT_EQ(Show(P::kResultLine), "定时器停止");
    ExpectNoBadFigures();
  }
  page.UserSelect(P::kModeList, kCtc);
  page.UserType(P::kToscEdit, "2047");
  EXPECT_EQ(Show(P::kInfoBox), "时钟频率过低,无法计算CTC频率范围");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1000.489 ms,误差0.049%");
  page.UserType(P::kToscEdit, "2048");
  EXPECT_EQ(Show(P::kInfoBox),
            "CTC产生的频率范围为0.000 KHz ~ 0.001 KHz\r     时间间隔范围为1000000.000 us ~ "
            "256000000.000 "
            "us\r注:只有选<匹配时OC2取反>才有占空比为50%的波形输出,其它的只能通过匹配中断实现");
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kOutputList, 2);
  page.UserType(P::kToscEdit, "0.1");
  EXPECT_EQ(Show(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 不工作");
  ExpectNoBadFigures();
  // An absurdly large frequency is held to the 32-bit range of the timer clock.
  page.UserSelect(P::kToscUnitList, kToscMhz);
  page.UserType(P::kToscEdit, "1e303");
  ExpectNoBadFigures();
  // 1e309 Hz does not exist as a double: it becomes 0, which the edit turns into 1.
  page.UserSelect(P::kToscUnitList, kToscHz);
  EXPECT_EQ(Show(P::kToscEdit), "1");
  ExpectNoBadFigures();
  EXPECT_TRUE(prompter.entries.empty());
}

// Loading 32.768 KHz into a page that shows MHz: the number and its unit as saved.
TEST_F(Timer2PageTest, LoadingKeepsBothNumbersInTheirUnits) {
  Timer2Settings s;
  s.async = 1;
  s.toscFrequency = 32.768;
  s.toscUnit = kToscKhz;
  s.clockSource = kDiv128;
  s.unit = kHz;
  s.timeValue = 7;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kToscEdit), "32.768");
  EXPECT_EQ(page.SelectedText(P::kToscUnitList), "KHz");
  EXPECT_EQ(Show(P::kTimeEdit), "7");
  EXPECT_EQ(page.SelectedText(P::kUnitList), "Hz");
  EXPECT_TRUE(page.IsEnabled(P::kToscEdit));
  EXPECT_EQ(Show(P::kInfoBox), kWatchFigures128);  // X = 32768
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为6.919 Hz,误差1.172%");
  EXPECT_EQ(page.GetSettings().timeValue, 7.0);
  EXPECT_EQ(page.GetSettings().toscFrequency, 32.768);

  // The same record without AS2: the crystal is the timer clock, the edit disabled.
  s.async = 0;
  page.SetSettings(s);
  EXPECT_FALSE(page.IsEnabled(P::kToscEdit));
  EXPECT_EQ(Show(P::kToscEdit), "32.768");
  EXPECT_EQ(Show(P::kInfoBox),
            "62.500 kHz,最小定时频率244.141 Hz\r\r最大定时间隔为4096.000 us,单步间隔16.000 us");
}

}  // namespace
}  // namespace megainit
