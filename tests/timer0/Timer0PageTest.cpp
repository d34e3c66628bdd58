// What only the Timer0 page has: the statements beside its lists, the T0 pin clock and
// the ATmega8's Timer0 without a compare unit. The behaviour it shares with the Timer2
// page is tested on both in timer8/Timer8PageTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/timer0/Timer0Page.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

using P = Timer0Page;

// Units and clock sources by list index.
enum { kUs, kMs, kHz, kKhz, kMhz };
enum { kNoClock, kDiv1, kDiv8, kDiv64, kDiv256, kDiv1024, kPinFalling, kPinRising };
enum { kNormal, kPhaseCorrect, kCtc, kFastPwm };

const char* const kFigures64 =
    "125.000 kHz,最小定时频率488.281 Hz\r\r最大定时间隔为2048.000 us,单步间隔8.000 us";

Timer0Settings PwmRecord(int mode, int clock, int action, int slider) {
  Timer0Settings s;
  s.mode = mode;
  s.clockSource = clock;
  s.outputAction = action;
  s.sliderPosition = slider;
  return s;
}

class Timer0PageTest : public testing::Test {
 protected:
  Timer0PageTest() {
    page.Create();
    page.OnCrystalChanged(8.0);
    page.OnDeviceChanged(DeviceOf("M32"));
  }

  const std::string& Show(int id) { return page.Text(id); }
  std::string Fragment(const char* device = "M32") {
    return page.GenerateCode(DeviceOf(device)).text;
  }
  bool FragmentHas(const std::string& piece) { return Fragment().find(piece) != std::string::npos; }
  // What a user does to get a search: mode, clock, unit, then the number.
  void Search(int mode, int clock, int unit, const std::string& value) {
    page.UserSelect(P::kModeList, mode);
    page.UserSelect(P::kClockList, clock);
    page.UserSelect(P::kUnitList, unit);
    page.UserType(P::kTimeEdit, value);
  }

  test::RecordingPrompter prompter;
  Timer0Page page{prompter};
};

TEST(Timer0PageFresh, ListStatementsBeforeAndAfterTheCrystal) {
  test::RecordingPrompter prompter;
  Timer0Page page{prompter};
  page.Create();
  for (int step = 0; step < 2; ++step) {
    EXPECT_EQ(page.Text(P::kModeStatement), "TCCR0=(TCCR0 & 0xb7);");
    EXPECT_EQ(page.Text(P::kOutputStatement), "TCCR0=(TCCR0 & 0xcf);");
    EXPECT_EQ(page.Text(P::kClockStatement), "TCCR0=(TCCR0 & 0xf8);");
    for (int id : {P::kModeStatement, P::kOutputStatement, P::kClockStatement}) {
      EXPECT_TRUE(page.Get(id).readOnly) << id;
    }
    page.OnCrystalChanged(8.0);
  }
}

TEST_F(Timer0PageTest, ListStatementsFollowTheirChoices) {
  const char* modes[] = {"TCCR0=(TCCR0 & 0xb7);", "TCCR0=(TCCR0 & 0xb7)|0x40;",
                         "TCCR0=(TCCR0 & 0xb7)|0x08;", "TCCR0=(TCCR0 & 0xb7)|0x48;"};
  for (int mode : {kFastPwm, kNormal, kPhaseCorrect, kCtc}) {
    page.UserSelect(P::kOutputList, 3);
    page.UserSelect(P::kModeList, mode);
    EXPECT_EQ(Show(P::kModeStatement), modes[mode]);
    // The output action is reset on every mode change, and its statement with it.
    EXPECT_EQ(Show(P::kOutputStatement), "TCCR0=(TCCR0 & 0xcf);") << mode;
  }
  const char* outputs[] = {"TCCR0=(TCCR0 & 0xcf);", "TCCR0=(TCCR0 & 0xcf)|0x10;",
                           "TCCR0=(TCCR0 & 0xcf)|0x20;", "TCCR0=(TCCR0 & 0xcf)|0x30;"};
  for (int action = 3; action >= 0; --action) {
    page.UserSelect(P::kOutputList, action);
    EXPECT_EQ(Show(P::kOutputStatement), outputs[action]);
  }
  for (int clock = 7; clock >= 0; --clock) {
    page.UserSelect(P::kClockList, clock);
    EXPECT_EQ(Show(P::kClockStatement),
              "TCCR0=(TCCR0 & 0xf8)" +
                  (clock == 0 ? std::string() : "|0x0" + std::to_string(clock)) + ";");
  }
}

TEST_F(Timer0PageTest, T0PinClock) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserSelect(P::kClockList, kPinFalling);
  EXPECT_EQ(Show(P::kInfoBox), "由T0引脚输入的频率决定");
  EXPECT_EQ(Show(P::kResultLine), "不能确定");
  EXPECT_EQ(Show(P::kClockStatement), "TCCR0=(TCCR0 & 0xf8)|0x06;");
  // No figure: TCNT0 and OCR0 keep their values.
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  EXPECT_EQ(Show(P::kOcrEdit), " 0x82");
  EXPECT_TRUE(FragmentHas(" TCNT0  = 0x83;//初始值\r\n OCR0   = 0x82;"));

  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kPinRising);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 频率不确定");
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  EXPECT_EQ(Show(P::kResultLine), "定时器工作于PWM模式");
}

// The T0 pin's frequency is unknown, so no PWM period either: the slider, which gives a
// duty only from a divided clock, is disabled, OCR0 keeps the position it set, and
// loading a record shows the same.
TEST_F(Timer0PageTest, T0PinPwmShowsNoPeriod) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 2);
  page.UserSlide(P::kDutySlider, 191);
  page.UserSelect(P::kClockList, kPinFalling);
  EXPECT_FALSE(page.IsEnabled(P::kDutySlider));
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  EXPECT_EQ(Show(P::kOcrEdit), " 0xBF");
  page.UserSelect(P::kOutputList, 0);
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  EXPECT_EQ(page.GetSettings().ocr, 0xBF);

  page.SetSettings(PwmRecord(kPhaseCorrect, kPinRising, 3, 63));
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 频率不确定");
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  EXPECT_EQ(Show(P::kOcrEdit), " 0x3F");
  EXPECT_EQ(page.GetSettings().ocr, 63);
  // Back on a prescaler clock the figures return.
  page.UserSelect(P::kClockList, kDiv64);
  EXPECT_EQ(Show(P::kDutyLine), "75.29%,高电平时间3072.00 us,周期4080.00 us");
}

// The M8's Timer0 has no compare unit: normal mode with the pin disconnected only.
TEST_F(Timer0PageTest, M8AllowsNormalModeOnly) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 3);
  page.UserClick(P::kCompareCheck);
  page.OnDeviceChanged(DeviceOf("M8"));
  EXPECT_EQ(page.Selection(P::kModeList), 0);
  EXPECT_EQ(page.Selection(P::kOutputList), 0);
  EXPECT_FALSE(page.IsChecked(P::kCompareCheck));
  EXPECT_FALSE(page.IsChecked(P::kForceCheck));
  EXPECT_EQ(Show(P::kCompareStatement), "TIMSK&=~BIT(OCIE0);");
  for (int id : {P::kModeList, P::kOutputList, P::kCompareCheck, P::kForceCheck}) {
    EXPECT_FALSE(page.IsEnabled(id)) << id;
  }
  EXPECT_TRUE(page.IsEnabled(P::kClockList));
  EXPECT_TRUE(page.IsEnabled(P::kTimeEdit));
  EXPECT_TRUE(page.IsEnabled(P::kOverflowCheck));
  EXPECT_EQ(Show(P::kModeStatement), "TCCR0=(TCCR0 & 0xb7);");
  EXPECT_EQ(Show(P::kInfoBox), kFigures64);
  Timer0Settings s = page.GetSettings();
  EXPECT_EQ(s.mode, 0);
  EXPECT_EQ(s.compareInt, 0);

  page.UserSelect(P::kUnitList, kMs);
  page.UserType(P::kTimeEdit, "1");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  EXPECT_EQ(Fragment("M8").find("OCR0"), std::string::npos);

  page.OnDeviceChanged(DeviceOf("M16"));
  for (int id : {P::kModeList, P::kOutputList, P::kCompareCheck, P::kForceCheck}) {
    EXPECT_TRUE(page.IsEnabled(id)) << id;
  }
  EXPECT_EQ(page.Selection(P::kModeList), 0);
  EXPECT_FALSE(page.IsChecked(P::kCompareCheck));
}

// Only the exact text "M8" restricts the page; other devices keep every state.
TEST_F(Timer0PageTest, OtherDevicesKeepTheChoices) {
  page.UserSelect(P::kModeList, kCtc);
  page.UserSelect(P::kOutputList, 1);
  page.UserClick(P::kCompareCheck);
  page.UserClick(P::kForceCheck);
  for (const char* device : {"M16", "M32", "m8", "M8 "}) {
    page.OnDeviceChanged(DeviceOf(device));
    EXPECT_EQ(page.Selection(P::kModeList), kCtc) << device;
    EXPECT_EQ(page.Selection(P::kOutputList), 1);
    EXPECT_TRUE(page.IsChecked(P::kCompareCheck));
    EXPECT_TRUE(page.IsChecked(P::kForceCheck));
    EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
  }
}

// A device change does not make FOC0 available in a PWM mode.
TEST_F(Timer0PageTest, DeviceChangeInPwmModeKeepsForceCompareOff) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.OnDeviceChanged(DeviceOf("M16"));
  EXPECT_FALSE(page.IsEnabled(P::kForceCheck));
  EXPECT_TRUE(page.IsEnabled(P::kModeList));
  page.UserSelect(P::kModeList, kCtc);
  EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
}

// A record loaded with the T0 pin clock keeps its counts, and both edits show them.
TEST_F(Timer0PageTest, LoadedPinClockShowsTheLoadedCounts) {
  Search(kCtc, kDiv64, kHz, "1000");  // leaves TCNT0 0 and OCR0 0x3E behind
  for (int clock : {kPinFalling, kPinRising}) {
    Timer0Settings s;
    s.clockSource = clock;
    s.tcnt = 0x14;
    s.ocr = 0x13;
    s.unit = kMs;
    s.overflowInt = 1;
    page.SetSettings(s);
    EXPECT_EQ(Show(P::kTcntEdit), " 0x14") << clock;
    EXPECT_EQ(Show(P::kOcrEdit), " 0x13");
    EXPECT_EQ(Show(P::kResultLine), "不能确定");
    EXPECT_TRUE(FragmentHas(" TCNT0  = 0x14;//初始值\r\n OCR0   = 0x13;"));
    EXPECT_TRUE(FragmentHas("{\r\n TCNT0 = 0x14;\r\n}"));
  }
}

}  // namespace
}  // namespace megainit
