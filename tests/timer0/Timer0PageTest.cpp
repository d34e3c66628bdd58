#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PageTable.h"
#include "core/Format.h"
#include "peripherals/timer0/Timer0Page.h"
#include "support/RecordingPrompter.h"
#include "timer8/PageChecks.h"

namespace megainit {
namespace {

using P = Timer0Page;

// Units and clock sources by list index.
enum { kUs, kMs, kHz, kKhz, kMhz };
enum { kNoClock, kDiv1, kDiv8, kDiv64, kDiv256, kDiv1024, kPinFalling, kPinRising };
enum { kNormal, kPhaseCorrect, kCtc, kFastPwm };

const char* const kSquareWave64 =
    "      此时无论TCNT0与OCR0赋什么值都产生\r周期为4096.000 us\r频率为0.244 "
    "KHz\r占空比为50%的方波";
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
    page.OnDeviceChanged("M32");
  }

  const std::string& Show(int id) { return page.Text(id); }
  std::string Fragment(const char* device = "M32") { return page.GenerateCode(device).text; }
  bool FragmentHas(const std::string& piece) { return Fragment().find(piece) != std::string::npos; }
  // The TCCR0 value that starts the timer.
  int StartValue() {
    std::string text = Fragment();
    std::size_t at = text.find(";//启动定时器");
    return at < 2 ? -1 : std::stoi(text.substr(at - 2, 2), nullptr, 16);
  }
  // What a user does to get a search: mode, clock, unit, then the number.
  void Search(int mode, int clock, int unit, const std::string& value) {
    page.UserSelect(P::kModeList, mode);
    page.UserSelect(P::kClockList, clock);
    page.UserSelect(P::kUnitList, unit);
    page.UserType(P::kTimeEdit, value);
  }
  // No control may ever show an unusable figure.
  void ExpectNoBadFigures() { test::ExpectNoBadFigures(page); }

  test::RecordingPrompter prompter;
  Timer0Page page{prompter};
};

void ExpectFreshPage(Timer0Page& page) {
  EXPECT_EQ(page.Text(P::kModeStatement), "TCCR0=(TCCR0 & 0xb7);");
  EXPECT_EQ(page.Text(P::kOutputStatement), "TCCR0=(TCCR0 & 0xcf);");
  EXPECT_EQ(page.Text(P::kClockStatement), "TCCR0=(TCCR0 & 0xf8);");
  EXPECT_EQ(page.Text(P::kInfoBox), "0 Hz");
  EXPECT_EQ(page.Text(P::kPwmBox), "\rPWM 不工作");
  EXPECT_EQ(page.Text(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(page.Text(P::kResultLine), "定时器停止");
  EXPECT_EQ(page.Text(P::kTcntEdit), " 0x00");
  EXPECT_EQ(page.Text(P::kOcrEdit), " 0xFF");
  EXPECT_EQ(page.Text(P::kTimeEdit), "1");
  EXPECT_EQ(page.SelectedText(P::kUnitList), "us");
  EXPECT_EQ(page.Text(P::kOverflowStatement), "TIMSK&=~BIT(TOIE0);");
  EXPECT_EQ(page.Text(P::kCompareStatement), "TIMSK&=~BIT(OCIE0);");
  EXPECT_EQ(page.Text(P::kForceStatement), "TCCR0&=~BIT(FOC0);");
  EXPECT_FALSE(page.IsEnabled(P::kDutySlider));
  EXPECT_EQ(page.Pos(P::kDutySlider), 127);
  EXPECT_EQ(page.Get(P::kDutySlider).maximum, 255);
  EXPECT_EQ(page.Selection(P::kModeList), 0);
  EXPECT_EQ(page.Selection(P::kOutputList), 0);
  EXPECT_EQ(page.Selection(P::kClockList), 0);
  EXPECT_EQ(page.GetSettings(), Timer0Settings{});
}

TEST(Timer0PageFresh, ShowsTheStoppedTimerBeforeAndAfterTheCrystal) {
  test::RecordingPrompter prompter;
  Timer0Page page{prompter};
  page.Create();
  ExpectFreshPage(page);
  page.OnCrystalChanged(8.0);
  ExpectFreshPage(page);
  EXPECT_TRUE(prompter.entries.empty());
  EXPECT_EQ(page.GenerateCode("M32").text,
            "//定时器T0初始化\r\nvoid timer0_init(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n"
            " TCNT0  = 0x00;//初始值\r\n OCR0   = 0xFF;//匹配值\r\n TIMSK |= 0x00;//中断允许\r\n"
            " TCCR0  = 0x00;//启动定时器\r\n}\r\n\r\n\r\n");
}

TEST_F(Timer0PageTest, ListsAndCaptions) {
  EXPECT_EQ(page.Get(P::kModeList).items,
            (std::vector<std::string>{"普通", "相位修正的PWM", "比较匹配(CTC)", "快速PWM"}));
  EXPECT_EQ(
      page.Get(P::kClockList).items,
      (std::vector<std::string>{"无时钟,定时器不工作", "1", "8", "64", "256", "1024",
                                "时钟由T0引脚输入,下降沿触发", "时钟由T0引脚输入,上升沿触发"}));
  EXPECT_EQ(page.Get(P::kUnitList).items,
            (std::vector<std::string>{"us", "ms", "Hz", "KHz", "MHz"}));
  EXPECT_EQ(page.Get(P::kForceCheck).text, "FOC0(模拟匹配,不产生匹配中断,只改变OC0电平)");
  EXPECT_EQ(page.Get(P::kOverflowCheck).text, "TOIE0(溢出中断使能)");
  EXPECT_EQ(page.Get(P::kCompareCheck).text, "OCIE0(比较匹配中断使能)");
  for (int id : {P::kModeStatement, P::kOutputStatement, P::kClockStatement, P::kTcntEdit,
                 P::kOcrEdit, P::kOverflowStatement, P::kCompareStatement, P::kForceStatement}) {
    EXPECT_TRUE(page.Get(id).readOnly) << id;
  }
  EXPECT_FALSE(page.Get(P::kTimeEdit).readOnly);
}

TEST_F(Timer0PageTest, OutputItemsFollowTheMode) {
  const std::vector<std::string> normal{"不与OC0相连接", "匹配时OC0取反", "匹配时OC0清0",
                                        "匹配时OC0置1"};
  const std::vector<std::string> phase{"不与OC0相连接", "保留,没用",
                                       "升序匹配时OC0=0,降序匹配时OC0=1",
                                       "升序匹配时OC0=1,降序匹配时OC0=0"};
  const std::vector<std::string> fast{"不与OC0相连接", "保留,没用", "匹配时OC0=0,计到TOP时OC0=1",
                                      "匹配时OC0=1,计到TOP时OC0=0"};
  const std::vector<std::string>* items[] = {&normal, &phase, &normal, &fast};
  const char* statements[] = {"TCCR0=(TCCR0 & 0xb7);", "TCCR0=(TCCR0 & 0xb7)|0x40;",
                              "TCCR0=(TCCR0 & 0xb7)|0x08;", "TCCR0=(TCCR0 & 0xb7)|0x48;"};
  for (int mode : {kFastPwm, kNormal, kPhaseCorrect, kCtc}) {
    page.UserSelect(P::kOutputList, 3);
    page.UserSelect(P::kModeList, mode);
    EXPECT_EQ(page.Get(P::kOutputList).items, *items[mode]) << mode;
    EXPECT_EQ(Show(P::kModeStatement), statements[mode]);
    // The output action is reset on every mode change.
    EXPECT_EQ(page.Selection(P::kOutputList), 0);
    EXPECT_EQ(Show(P::kOutputStatement), "TCCR0=(TCCR0 & 0xcf);");
  }
}

TEST_F(Timer0PageTest, StatementsFollowTheirChoices) {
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
  page.UserClick(P::kOverflowCheck);
  page.UserClick(P::kCompareCheck);
  page.UserClick(P::kForceCheck);
  EXPECT_EQ(Show(P::kOverflowStatement), "TIMSK|=BIT(TOIE0);");
  EXPECT_EQ(Show(P::kCompareStatement), "TIMSK|=BIT(OCIE0);");
  EXPECT_EQ(Show(P::kForceStatement), "TCCR0|=BIT(FOC0);");
  page.UserClick(P::kOverflowCheck);
  page.UserClick(P::kCompareCheck);
  page.UserClick(P::kForceCheck);
  EXPECT_EQ(Show(P::kOverflowStatement), "TIMSK&=~BIT(TOIE0);");
  EXPECT_EQ(Show(P::kCompareStatement), "TIMSK&=~BIT(OCIE0);");
  EXPECT_EQ(Show(P::kForceStatement), "TCCR0&=~BIT(FOC0);");
}

struct SearchCase {
  const char* name;
  double crystal;
  int mode;
  int clock;
  int unit;
  const char* value;
  const char* tcnt;
  const char* ocr;
  const char* result;
};

const std::vector<SearchCase> kSearches{
    {"OneMs", 8.0, kNormal, kDiv64, kMs, "1", " 0x83", " 0x82",
     "产生的最接近时间为1.000 ms,误差0.000%"},
    {"OddCrystal", 11.0592, kNormal, kDiv1024, kMs, "10", " 0x94", " 0x93",
     "产生的最接近时间为10.000 ms,误差0.000%"},
    {"NearerTo255Counts", 8.0, kNormal, kDiv1024, kMs, "32.7", " 0x01", " 0x00",
     "产生的最接近时间为32.640 ms,误差0.184%"},
    {"NearerTo255CountsUs", 8.0, kNormal, kDiv1024, kUs, "32700", " 0x01", " 0x00",
     "产生的最接近时间为32640.000 us,误差0.184%"},
    // n = 255: TCNT0 = 0, and OCR0 keeps the value the count before gave it (the
    // fresh page's 1 us was one count: TCNT0 = 0xFF, OCR0 = 0xFE).
    {"BeyondFullRange", 8.0, kNormal, kDiv1024, kMs, "40", " 0x00", " 0xFE",
     "产生的最接近时间为32.768 ms,误差22.070%"},
    // n = 0: one count.
    {"AboveCountRate", 8.0, kNormal, kDiv8, kMhz, "5", " 0xFF", " 0xFE",
     "产生的最接近频率为1.000 MHz,误差400.000%"},
    {"BelowLowestFrequency", 8.0, kNormal, kDiv8, kHz, "1", " 0x00", " 0xFE",
     "产生的最接近频率为3906.250 Hz,误差99.974%"},
    {"TimeTie", 8.0, kNormal, kDiv64, kUs, "1004", " 0x82", " 0x81",
     "产生的最接近时间为1008.000 us,误差0.397%"},
    {"FrequencyTie", 8.0, kNormal, kDiv8, kMhz, "0.75", " 0xFE", " 0xFD",
     "产生的最接近频率为0.500 MHz,误差50.000%"},
    // CTC: the count goes to OCR0, TCNT0 is 0.
    {"CtcHz", 8.0, kCtc, kDiv64, kHz, "1000", " 0x00", " 0x3E",
     "产生的最接近频率为992.063 Hz,误差0.800%"},
    {"CtcKhz", 8.0, kCtc, kDiv8, kKhz, "10", " 0x00", " 0x31",
     "产生的最接近频率为10.000 KHz,误差0.000%"},
    {"CtcLongest", 8.0, kCtc, kDiv1024, kMs, "100", " 0x00", " 0xFF",
     "产生的最接近时间为65.536 ms,误差52.588%"},
    {"CtcShortest", 16.0, kCtc, kDiv1, kUs, "0.01", " 0x00", " 0x00",
     "产生的最接近时间为0.125 us,误差92.000%"},
};

class Timer0Search : public Timer0PageTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(Timer0Search, NearestCountRegistersAndResultLine) {
  const SearchCase& c = GetParam();
  page.OnCrystalChanged(c.crystal);
  Search(c.mode, c.clock, c.unit, c.value);
  EXPECT_EQ(Show(P::kTimeEdit), c.value);
  EXPECT_EQ(Show(P::kTcntEdit), c.tcnt);
  EXPECT_EQ(Show(P::kOcrEdit), c.ocr);
  EXPECT_EQ(Show(P::kResultLine), c.result);
  Timer0Settings s = page.GetSettings();
  EXPECT_EQ(Format(" 0x%02X", s.tcnt), c.tcnt);
  EXPECT_EQ(Format(" 0x%02X", s.ocr), c.ocr);
  EXPECT_TRUE(prompter.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Timer0Search, testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timer0PageTest, OneMsWithOverflowInterrupt) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(Show(P::kInfoBox), kFigures64);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM不工作");
  EXPECT_TRUE(
      FragmentHas(" TCNT0  = 0x83;//初始值\r\n OCR0   = 0x82;//匹配值\r\n"
                  " TIMSK |= 0x01;//中断允许\r\n TCCR0  = 0x03;//启动定时器\r\n"));
  EXPECT_TRUE(FragmentHas("void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x83;\r\n}\r\n"));
  EXPECT_FALSE(FragmentHas("timer0_comp_isr"));
}

// A unit change keeps the period: 1 ms is 1000 Hz is 1000 us.
TEST_F(Timer0PageTest, UnitChangeConvertsTheTimeEdit) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kTimeEdit), "1000");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为1000.000 Hz,误差0.000%");
  page.UserSelect(P::kUnitList, kUs);
  EXPECT_EQ(Show(P::kTimeEdit), "1000");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1000.000 us,误差0.000%");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kTimeEdit), "1");
  page.UserSelect(P::kUnitList, kMhz);
  EXPECT_EQ(Show(P::kTimeEdit), "0.001");
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(Show(P::kTimeEdit), "1");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  EXPECT_EQ(page.GetSettings().unit, kMs);
  EXPECT_TRUE(prompter.entries.empty());
}

// A fresh page's "1" us becomes 0.001 ms when ms is picked before typing.
TEST_F(Timer0PageTest, UnitChangeBeforeTyping) {
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(Show(P::kTimeEdit), "0.001");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为0.008 ms,误差87.500%");
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kTimeEdit), "1000000");
}

TEST_F(Timer0PageTest, InformationBoxByCrystalAndPrescaler) {
  page.OnCrystalChanged(16.0);
  page.UserSelect(P::kClockList, kDiv1024);
  EXPECT_EQ(Show(P::kInfoBox),
            "15.625 kHz,最小定时频率61.035 Hz\r\r最大定时间隔为16.384 ms,单步间隔64.000 us");
  page.OnCrystalChanged(8.0);
  page.UserSelect(P::kClockList, kDiv256);
  EXPECT_EQ(Show(P::kInfoBox),
            "31.250 kHz,最小定时频率122.070 Hz\r\r最大定时间隔为8192.000 us,单步间隔32.000 us");
}

// A crystal change recomputes the figures and the search at once.
TEST_F(Timer0PageTest, CrystalChangeRecomputes) {
  Search(kNormal, kDiv64, kMs, "1");
  page.OnCrystalChanged(16.0);
  EXPECT_EQ(Show(P::kTcntEdit), " 0x06");  // 250 counts of 4 us
  EXPECT_EQ(Show(P::kOcrEdit), " 0x05");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
  EXPECT_EQ(Show(P::kInfoBox),
            "250.000 kHz,最小定时频率976.562 Hz\r\r最大定时间隔为1024.000 us,单步间隔4.000 us");
}

TEST_F(Timer0PageTest, CtcShowsItsRange) {
  Search(kCtc, kDiv64, kHz, "1000");
  EXPECT_EQ(
      Show(P::kInfoBox),
      "CTC产生的频率范围为0.244 KHz ~ 62.500 KHz\r     时间间隔范围为16.000 us ~ 4096.000 us\r"
      "注:只有选<匹配时OC0取反>才有占空比为50%的波形输出,其它的只能通过匹配中断实现");
  page.UserSelect(P::kOutputList, 1);
  EXPECT_TRUE(FragmentHas(" OCR0   = 0x3E;"));
  EXPECT_TRUE(FragmentHas(" TCCR0  = 0x1B;"));
  EXPECT_EQ(Show(P::kTcntEdit), " 0x00");
}

// Toggling OC0 in normal mode makes a square wave; FOC0 changes what the box says.
TEST_F(Timer0PageTest, ToggleInNormalModeAndForceCompare) {
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 1);
  EXPECT_EQ(Show(P::kInfoBox), kSquareWave64);
  page.UserClick(P::kForceCheck);
  EXPECT_EQ(Show(P::kInfoBox),
            "当模拟匹配不与OCR2匹配冲突,即不可能产生OCR0匹配时\r将产生的占空比为50%的方波---"
            "在溢出中断中不断使FOC2置1,\r周期为下面最接近时间的2倍---但当定时很小时,由于置FOC2\r"
            "频率为下面最接近频率的1/2倍-也需时间,可能会存在误差");
  page.UserClick(P::kForceCheck);
  EXPECT_EQ(Show(P::kInfoBox), kSquareWave64);
  // Other actions show the clock figures, FOC0 or not.
  page.UserClick(P::kForceCheck);
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(Show(P::kInfoBox), kFigures64);
}

TEST_F(Timer0PageTest, ForceCompareWithToggleOnPrescaler8) {
  page.UserSelect(P::kClockList, kDiv8);
  page.UserSelect(P::kOutputList, 1);
  page.UserClick(P::kForceCheck);
  EXPECT_TRUE(FragmentHas(" TCCR0  = 0x92;"));
}

TEST_F(Timer0PageTest, FastPwmDutyAndSlider) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 的频率为\r488.281 Hz");
  EXPECT_EQ(Show(P::kDutyLine), "50.00%,高电平时间1024.00 us,周期2048.00 us");
  EXPECT_EQ(Show(P::kOcrEdit), " 0x7F");
  EXPECT_EQ(Show(P::kResultLine), "定时器工作于PWM模式");
  EXPECT_EQ(Show(P::kInfoBox), kFigures64);
  EXPECT_TRUE(page.IsEnabled(P::kDutySlider));
  EXPECT_FALSE(page.IsEnabled(P::kTimeEdit));
  EXPECT_FALSE(page.IsEnabled(P::kUnitList));
  EXPECT_FALSE(page.IsEnabled(P::kForceCheck));
  EXPECT_TRUE(
      FragmentHas(" OCR0   = 0x7F;//匹配值\r\n TIMSK |= 0x00;//中断允许\r\n TCCR0  = 0x6B;"));

  page.UserSlide(P::kDutySlider, 191);
  EXPECT_EQ(Show(P::kDutyLine), "75.00%,高电平时间1536.00 us,周期2048.00 us");
  EXPECT_EQ(Show(P::kOcrEdit), " 0xBF");
  EXPECT_EQ(page.GetSettings().ocr, 191);
  EXPECT_EQ(page.GetSettings().sliderPosition, 191);

  page.UserSelect(P::kClockList, kDiv1);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 的频率为\r31.250 KHz");
  EXPECT_EQ(Show(P::kDutyLine), "75.00%,高电平时间24.00 us,周期32.00 us");
}

TEST_F(Timer0PageTest, PhaseCorrectDuty) {
  page.UserSelect(P::kModeList, kPhaseCorrect);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 3);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 的频率为\r245.098 Hz");
  EXPECT_EQ(Show(P::kDutyLine), "50.20%,高电平时间2048.00 us,周期4080.00 us");
  EXPECT_TRUE(FragmentHas(" TCCR0  = 0x73;"));
  for (int action : {0, 1}) {
    page.UserSelect(P::kOutputList, action);
    EXPECT_EQ(Show(P::kDutyLine), "没有配置OC0输出允许,即没有PWM输出") << action;
  }
}

// Back in a mode without PWM the slider rests and the time edit works again.
TEST_F(Timer0PageTest, LeavingPwmRestoresTheSearch) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kModeList, kNormal);
  EXPECT_FALSE(page.IsEnabled(P::kDutySlider));
  EXPECT_TRUE(page.IsEnabled(P::kTimeEdit));
  EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
  EXPECT_EQ(Show(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM不工作");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为8.000 us,误差87.500%");
  EXPECT_EQ(Show(P::kTcntEdit), " 0xFF");
  EXPECT_EQ(Show(P::kOcrEdit), " 0xFE");
}

// The force-compare bit must be 0 in the PWM modes: picking one clears it for good, in
// the box and in the record, and it stays cleared on the way back.
TEST_F(Timer0PageTest, PwmModeClearsForceCompareForGood) {
  for (int mode : {kFastPwm, kPhaseCorrect}) {
    page.UserSelect(P::kModeList, kNormal);
    page.UserSelect(P::kClockList, kDiv8);
    page.UserClick(P::kForceCheck);
    ASSERT_TRUE(page.IsChecked(P::kForceCheck));
    page.UserSelect(P::kModeList, mode);
    EXPECT_FALSE(page.IsChecked(P::kForceCheck)) << mode;
    EXPECT_FALSE(page.IsEnabled(P::kForceCheck));
    EXPECT_EQ(Show(P::kForceStatement), "TCCR0&=~BIT(FOC0);");
    EXPECT_EQ(page.GetSettings().forceCompare, 0);
    EXPECT_EQ(page.GetSettings().outputAction, 0);
    page.UserSelect(P::kOutputList, 2);  // more reading of the controls
    EXPECT_EQ(page.GetSettings().forceCompare, 0);
    EXPECT_EQ(StartValue() & 0x80, 0) << StartValue();
    page.UserSelect(P::kModeList, kNormal);
    EXPECT_FALSE(page.IsChecked(P::kForceCheck));
    EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
  }
}

TEST_F(Timer0PageTest, NormalAndCtcKeepForceCompare) {
  page.UserClick(P::kForceCheck);
  page.UserSelect(P::kModeList, kCtc);
  EXPECT_TRUE(page.IsChecked(P::kForceCheck));
  page.UserSelect(P::kModeList, kNormal);
  EXPECT_TRUE(page.IsChecked(P::kForceCheck));
  EXPECT_EQ(page.GetSettings().forceCompare, 1);
  EXPECT_EQ(Show(P::kForceStatement), "TCCR0|=BIT(FOC0);");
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

// The T0 pin's frequency is unknown, so no PWM period either: neither moving the slider
// (left enabled by a prescaler clock) nor loading a record shows one.
TEST_F(Timer0PageTest, T0PinPwmShowsNoPeriod) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 2);
  page.UserSelect(P::kClockList, kPinFalling);
  page.UserSlide(P::kDutySlider, 191);
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  EXPECT_EQ(Show(P::kOcrEdit), " 0xBF");
  page.UserSelect(P::kOutputList, 0);
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  page.UserSlide(P::kDutySlider, 10);
  EXPECT_EQ(Show(P::kDutyLine), "没有配置OC0输出允许,即没有PWM输出");

  page.SetSettings(PwmRecord(kPhaseCorrect, kPinRising, 3, 63));
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 频率不确定");
  EXPECT_EQ(Show(P::kDutyLine), "PWM 频率不确定");
  EXPECT_EQ(Show(P::kOcrEdit), " 0x3F");
  EXPECT_EQ(page.GetSettings().ocr, 63);
  // Back on a prescaler clock the figures return.
  page.UserSelect(P::kClockList, kDiv64);
  EXPECT_EQ(Show(P::kDutyLine), "75.29%,高电平时间3072.00 us,周期4080.00 us");
}

TEST_F(Timer0PageTest, NoClockStopsTheTimer) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserSelect(P::kClockList, kNoClock);
  EXPECT_EQ(Show(P::kInfoBox), "0 Hz");
  EXPECT_EQ(Show(P::kResultLine), "定时器停止");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x00");
  EXPECT_EQ(page.GetSettings().tcnt, 0);
  EXPECT_EQ(page.GetSettings().ocr, 0x82);  // OCR0 keeps its value...
  EXPECT_EQ(Show(P::kOcrEdit), " 0x82");    // ...and the normal-mode rule shows it again
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 不工作");
}

// A PWM mode without a clock has no period: the duty line keeps none from the clock
// before, and moving the slider computes none.
TEST_F(Timer0PageTest, NoClockPwmShowsNoPeriod) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 2);
  page.UserSelect(P::kClockList, kNoClock);
  EXPECT_EQ(Show(P::kPwmBox), "\rPWM 不工作");
  EXPECT_EQ(Show(P::kDutyLine), "PWM没工作");
  page.UserSlide(P::kDutySlider, 191);
  EXPECT_EQ(Show(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(Show(P::kOcrEdit), " 0xBF");
  page.UserSelect(P::kClockList, kDiv64);
  EXPECT_EQ(Show(P::kDutyLine), "75.00%,高电平时间1536.00 us,周期2048.00 us");
}

// The M8's Timer0 has no compare unit: normal mode with the pin disconnected only.
TEST_F(Timer0PageTest, M8AllowsNormalModeOnly) {
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kOutputList, 3);
  page.UserClick(P::kCompareCheck);
  page.OnDeviceChanged("M8");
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

  page.OnDeviceChanged("M16");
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
    page.OnDeviceChanged(device);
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
  page.OnDeviceChanged("M16");
  EXPECT_FALSE(page.IsEnabled(P::kForceCheck));
  EXPECT_TRUE(page.IsEnabled(P::kModeList));
  page.UserSelect(P::kModeList, kCtc);
  EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
}

TEST_F(Timer0PageTest, TextThatIsNotANumberIsReportedOnceAndTheValueStays) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserType(P::kTimeEdit, "abc");
  ASSERT_EQ(prompter.entries.size(), 1u);
  EXPECT_EQ(prompter.entries[0].text, "请输入一个数字。");
  EXPECT_FALSE(prompter.entries[0].question);
  // The recalculation shows the value kept, so the edit reads "1" again.
  EXPECT_EQ(Show(P::kTimeEdit), "1");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
  // An overflowing number is no number either.
  page.UserType(P::kTimeEdit, "1e999");
  EXPECT_EQ(prompter.entries.size(), 2u);
  EXPECT_EQ(Show(P::kTimeEdit), "1");
  EXPECT_EQ(page.GetSettings().timeValue, 1.0);
}

// The complaint comes once per action however often its handlers read the edit, but
// every later action that reads the same bad text complains again: generating the
// source with the old value must not pass silently.
TEST_F(Timer0PageTest, BadTextIsReportedAgainByEveryAction) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserType(P::kTimeEdit, "");  // an empty edit waits for the number
  EXPECT_TRUE(prompter.entries.empty());
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(prompter.entries.size(), 1u);
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(prompter.entries.size(), 2u);
  EXPECT_TRUE(FragmentHas(" TCNT0  = 0x83;"));
  EXPECT_EQ(prompter.entries.size(), 3u);
  // The recalculation reads the edit many times, then shows the value kept.
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(prompter.entries.size(), 4u);
  EXPECT_EQ(Show(P::kTimeEdit), "1");
  Fragment();
  EXPECT_EQ(prompter.entries.size(), 4u);
  for (const auto& entry : prompter.entries) EXPECT_EQ(entry.text, "请输入一个数字。");
}

TEST_F(Timer0PageTest, TextEndingInAPointWaitsForADigit) {
  Search(kNormal, kDiv64, kMs, "1");
  page.UserType(P::kTimeEdit, "1.");
  EXPECT_EQ(Show(P::kTimeEdit), "1.");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  page.UserType(P::kTimeEdit, "1.5");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x44");  // 187.5 counts: the tie goes to 188
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.504 ms,误差0.266%");
  page.UserType(P::kTimeEdit, "");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x44");
  EXPECT_TRUE(prompter.entries.empty());
}

TEST_F(Timer0PageTest, ZeroAndNegativeValuesAreOutOfRange) {
  Search(kNormal, kDiv64, kMs, "1");
  // Typing 0 recomputes nothing.
  page.UserType(P::kTimeEdit, "0");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  // A unit change with 0 has no frequency to convert to: 0 stays, out of range.
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kTimeEdit), "0");
  EXPECT_EQ(Show(P::kResultLine), "超出范围");
  page.UserSelect(P::kUnitList, kUs);
  EXPECT_EQ(Show(P::kTimeEdit), "0");
  ExpectNoBadFigures();

  page.UserType(P::kTimeEdit, "-5");
  EXPECT_EQ(Show(P::kResultLine), "超出范围");
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kTimeEdit), "-200");
  EXPECT_EQ(Show(P::kResultLine), "超出范围");
  page.UserSelect(P::kModeList, kCtc);
  EXPECT_EQ(Show(P::kResultLine), "超出范围");
  ExpectNoBadFigures();
  EXPECT_TRUE(prompter.entries.empty());
}

// Before the crystal is known there is no timer clock to divide.
TEST(Timer0PageNoCrystal, DividedClockWithoutCrystal) {
  test::RecordingPrompter prompter;
  Timer0Page page{prompter};
  page.Create();
  page.UserSelect(P::kClockList, kDiv64);
  EXPECT_EQ(page.Text(P::kInfoBox), "0 Hz");
  EXPECT_EQ(page.Text(P::kResultLine), "定时器停止");
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(page.Text(P::kDutyLine), "PWM没工作");
  page.OnCrystalChanged(8.0);
  EXPECT_EQ(page.Text(P::kDutyLine), "50.00%,高电平时间1024.00 us,周期2048.00 us");
}

// Many user sequences: every one ends, and no control shows an unusable figure.
TEST_F(Timer0PageTest, NoSequenceShowsInfOrNan) {
  const char* values[] = {"1", "0", "-1", "1e-300", "1e300", "1.7e308", "4.9e-324", "123.456"};
  for (int mode = 0; mode < 4; ++mode) {
    for (int clock = 0; clock < 8; ++clock) {
      for (int unit = 0; unit < 5; ++unit) {
        for (const char* value : values) {
          page.UserSelect(P::kModeList, mode);
          page.UserSelect(P::kClockList, clock);
          page.UserSelect(P::kUnitList, unit);
          page.UserType(P::kTimeEdit, value);
          page.UserSelect(P::kUnitList, (unit + 2) % 5);
          page.UserSlide(P::kDutySlider, (mode * 97 + clock * 31) % 256);
        }
      }
      ExpectNoBadFigures();
    }
  }
  EXPECT_TRUE(prompter.entries.empty());
}

// The record round-trips through the file form into another page.
TEST_F(Timer0PageTest, RecordRoundTrip) {
  Search(kCtc, kDiv8, kKhz, "10");
  page.UserSelect(P::kOutputList, 1);
  page.UserClick(P::kOverflowCheck);
  page.UserClick(P::kCompareCheck);
  page.UserClick(P::kForceCheck);
  EXPECT_STREQ(RowOf(PageId::kTimer0).settingsKey, "t0");
  EXPECT_EQ(page.SettingsSize(), 56u);
  Bytes record = page.SettingsRecord();
  Timer0Settings saved = Timer0Settings::Unpack(record);
  EXPECT_EQ(saved.clockSource, kDiv8);
  EXPECT_EQ(saved.outputAction, 1);
  EXPECT_EQ(saved.mode, kCtc);
  EXPECT_EQ(saved.ocr, 0x31);
  EXPECT_EQ(saved.unit, kKhz);
  EXPECT_EQ(saved.timeValue, 10.0);
  EXPECT_EQ(saved.forceCompare, 1);

  test::RecordingPrompter otherPrompter;
  Timer0Page other{otherPrompter};
  other.Create();
  other.OnCrystalChanged(8.0);
  other.ApplySettingsRecord(record);
  EXPECT_EQ(other.GetSettings(), saved);
  test::ExpectSameControls(other, page);
  EXPECT_EQ(other.GenerateCode("M32").text, page.GenerateCode("M32").text);
  EXPECT_TRUE(otherPrompter.entries.empty());
}

// A record saved with 7 Hz loads as 7 Hz, not converted through the unit the page shows.
TEST_F(Timer0PageTest, LoadingKeepsTheValueInItsUnit) {
  for (double value : {7.0, 3.0, 1000.0, 0.3}) {
    Timer0Settings s;
    s.clockSource = kDiv64;
    s.unit = kHz;
    s.timeValue = value;
    page.UserSelect(P::kUnitList, kUs);
    page.SetSettings(s);
    EXPECT_EQ(Show(P::kTimeEdit), FormatEditNumber(value));
    EXPECT_EQ(page.SelectedText(P::kUnitList), "Hz");
    EXPECT_EQ(page.GetSettings().timeValue, value);
  }
  Timer0Settings s;
  s.clockSource = kDiv64;
  s.unit = kMs;
  s.timeValue = 1;
  s.tcnt = 5;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kTcntEdit), " 0x83");  // the search replaces the loaded TCNT0
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
}

// A loaded PWM record takes its OCR0 from the slider position and drops FOC0.
TEST_F(Timer0PageTest, LoadingAPwmRecord) {
  Timer0Settings s = PwmRecord(kFastPwm, kDiv64, 2, 63);
  s.ocr = 3;
  s.forceCompare = 1;
  page.SetSettings(s);
  EXPECT_EQ(page.Selection(P::kOutputList), 2);
  EXPECT_EQ(Show(P::kOcrEdit), " 0x3F");
  EXPECT_EQ(Show(P::kDutyLine), "25.00%,高电平时间512.00 us,周期2048.00 us");
  EXPECT_FALSE(page.IsChecked(P::kForceCheck));
  EXPECT_EQ(page.GetSettings().forceCompare, 0);
  EXPECT_TRUE(page.IsEnabled(P::kDutySlider));
}

// A hand-edited record with indices outside the lists loads without harm.
TEST_F(Timer0PageTest, LoadingIndicesOutsideTheLists) {
  Timer0Settings s;
  s.clockSource = 9;
  s.outputAction = -3;
  s.mode = 7;
  s.unit = 12;
  s.timeValue = 5;
  s.sliderPosition = 999;
  page.SetSettings(s);
  EXPECT_EQ(page.Selection(P::kModeList), -1);
  EXPECT_EQ(Show(P::kResultLine), "定时器停止");
  EXPECT_EQ(page.Pos(P::kDutySlider), 255);
  ExpectNoBadFigures();
  std::string text = Fragment();
  EXPECT_NE(text.find(" TCCR0  = 0x00;//启动定时器"), std::string::npos) << text;
}

}  // namespace
}  // namespace megainit
