// The behaviour the Timer0 and Timer2 pages share, run on both pages: the mode, output
// and clock lists, the nearest-count search, the PWM duty, the check boxes, the time
// edit's rules and loading a record. What only one page has is in its own tests.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/Format.h"
#include "support/RecordingPrompter.h"
#include "timer8/PageChecks.h"
#include "timer8/Timer8Pages.h"

namespace megainit::test {
namespace {

enum { kUs, kMs, kHz, kKhz, kMhz };
enum { kNormal, kPhaseCorrect, kCtc, kFastPwm };

// Texts both pages show word for word.
const char* const kNoPwmOutput = "没有配置OC0输出允许,即没有PWM输出";
const char* const kNotANumber = "请输入一个数字。";
const char* const kFigures64 =
    "125.000 kHz,最小定时频率488.281 Hz\r\r最大定时间隔为2048.000 us,单步间隔8.000 us";
const char* const kForceCompareText =
    "当模拟匹配不与OCR2匹配冲突,即不可能产生OCR0匹配时\r将产生的占空比为50%的方波---"
    "在溢出中断中不断使FOC2置1,\r周期为下面最接近时间的2倍---但当定时很小时,由于置FOC2\r"
    "频率为下面最接近频率的1/2倍-也需时间,可能会存在误差";

template <class T>
class Timer8PageTest : public testing::Test {
 protected:
  using P = typename T::Page;
  using Settings = typename T::Settings;

  Timer8PageTest() { Start(page, 8.0); }

  // The page as the main window sets it up.
  static void Start(P& p, double mhz) {
    p.Create();
    p.OnCrystalChanged(mhz);
    T::Prepare(p);
  }
  // The clock source with a division factor; -1 where the page's prescaler has none.
  static int Source(int divider) {
    for (int i = 0; i < 8; ++i) {
      if (T::kDividers[static_cast<std::size_t>(i)] == divider) return i;
    }
    return -1;
  }
  // What a user does to get a search: mode, clock, unit, then the number.
  static void SearchOn(P& p, int mode, int divider, int unit, const std::string& value) {
    p.UserSelect(P::kModeList, mode);
    p.UserSelect(P::kClockList, Source(divider));
    p.UserSelect(P::kUnitList, unit);
    p.UserType(P::kTimeEdit, value);
  }
  void Search(int mode, int divider, int unit, const std::string& value) {
    SearchOn(page, mode, divider, unit, value);
  }
  static Settings PwmRecord(int mode, int divider, int action, int slider) {
    Settings s;
    s.mode = mode;
    s.clockSource = Source(divider);
    s.outputAction = action;
    s.sliderPosition = slider;
    return s;
  }

  const std::string& Show(int id) { return page.Text(id); }
  std::string Fragment() { return T::Fragment(page); }
  bool FragmentHas(const std::string& piece) { return Fragment().find(piece) != std::string::npos; }
  // The control value that starts the timer.
  int StartValue() {
    std::string text = Fragment();
    std::size_t at = text.find(";//启动定时器");
    return at < 2 ? -1 : std::stoi(text.substr(at - 2, 2), nullptr, 16);
  }

  // The page's names in the texts and in the init function.
  static std::string CounterLine(int value) { return Format(" %s  = 0x%02X;", T::kCounter, value); }
  static std::string CompareLine(int value) {
    return Format(" %s   = 0x%02X;", T::kCompare, value);
  }
  static std::string BitStatement(const char* reg, const char* bit, bool set) {
    return std::string(reg) + (set ? "|=BIT(" : "&=~BIT(") + bit + ");";
  }
  static std::string SquareWave(const char* periodUs, const char* khz) {
    return std::string("      此时无论") + T::kCounter + "与" + T::kCompare +
           "赋什么值都产生\r周期为" + periodUs + " us\r频率为" + khz + " KHz\r占空比为50%的方波";
  }

  RecordingPrompter prompter;
  P page{prompter};
};

struct PageNames {
  template <class T>
  static std::string GetName(int /*index*/) {
    return T::kName;
  }
};

using Timer8PageTypes = testing::Types<Timer0Pages, Timer2Pages>;
TYPED_TEST_SUITE(Timer8PageTest, Timer8PageTypes, PageNames);

template <class T>
void ExpectFreshPage(typename T::Page& page) {
  using P = typename T::Page;
  EXPECT_EQ(page.Text(P::kInfoBox), "0 Hz");
  EXPECT_EQ(page.Text(P::kPwmBox), "\rPWM 不工作");
  EXPECT_EQ(page.Text(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(page.Text(P::kResultLine), "定时器停止");
  EXPECT_EQ(page.Text(P::kTcntEdit), " 0x00");
  EXPECT_EQ(page.Text(P::kOcrEdit), " 0xFF");
  EXPECT_EQ(page.Text(P::kTimeEdit), "1");
  EXPECT_EQ(page.SelectedText(P::kUnitList), "us");
  EXPECT_EQ(page.Text(P::kOverflowStatement), std::string("TIMSK&=~BIT(") + T::kOverflowBit + ");");
  EXPECT_EQ(page.Text(P::kCompareStatement), std::string("TIMSK&=~BIT(") + T::kCompareBit + ");");
  EXPECT_EQ(page.Text(P::kForceStatement),
            std::string(T::kControl) + "&=~BIT(" + T::kForceBit + ");");
  EXPECT_FALSE(page.IsEnabled(P::kDutySlider));
  EXPECT_EQ(page.Pos(P::kDutySlider), 127);
  EXPECT_EQ(page.Get(P::kDutySlider).maximum, 255);
  EXPECT_EQ(page.Selection(P::kModeList), 0);
  EXPECT_EQ(page.Selection(P::kOutputList), 0);
  EXPECT_EQ(page.Selection(P::kClockList), 0);
  EXPECT_EQ(page.GetSettings(), typename T::Settings{});
}

TYPED_TEST(Timer8PageTest, FreshPageShowsTheStoppedTimerBeforeAndAfterTheCrystal) {
  using T = TypeParam;
  RecordingPrompter prompter;
  typename T::Page page{prompter};
  page.Create();
  ExpectFreshPage<T>(page);
  page.OnCrystalChanged(8.0);
  T::Prepare(page);
  ExpectFreshPage<T>(page);
  EXPECT_TRUE(prompter.entries.empty());
  EXPECT_EQ(T::Fragment(page), T::kFreshFragment);
}

TYPED_TEST(Timer8PageTest, ListsCaptionsAndReadOnlyEdits) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  EXPECT_EQ(page.Get(P::kModeList).items,
            (std::vector<std::string>{"普通", "相位修正的PWM", "比较匹配(CTC)", "快速PWM"}));
  EXPECT_EQ(page.Get(P::kClockList).items, T::kClockItems);
  EXPECT_EQ(page.Get(P::kUnitList).items,
            (std::vector<std::string>{"us", "ms", "Hz", "KHz", "MHz"}));
  EXPECT_EQ(page.Get(P::kForceCheck).text,
            std::string(T::kForceBit) + "(模拟匹配,不产生匹配中断,只改变" + T::kPin + "电平)");
  EXPECT_EQ(page.Get(P::kOverflowCheck).text, std::string(T::kOverflowBit) + "(溢出中断使能)");
  EXPECT_EQ(page.Get(P::kCompareCheck).text, std::string(T::kCompareBit) + "(比较匹配中断使能)");
  for (int id : {P::kTcntEdit, P::kOcrEdit, P::kOverflowStatement, P::kCompareStatement,
                 P::kForceStatement}) {
    EXPECT_TRUE(page.Get(id).readOnly) << id;
  }
  EXPECT_FALSE(page.Get(P::kTimeEdit).readOnly);
}

TYPED_TEST(Timer8PageTest, OutputItemsFollowTheModeAndTheActionIsReset) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  const std::string pin = TypeParam::kPin;
  const std::vector<std::string> normal{"不与" + pin + "相连接", "匹配时" + pin + "取反",
                                        "匹配时" + pin + "清0", "匹配时" + pin + "置1"};
  const std::vector<std::string> phase{"不与" + pin + "相连接", "保留,没用",
                                       "升序匹配时" + pin + "=0,降序匹配时" + pin + "=1",
                                       "升序匹配时" + pin + "=1,降序匹配时" + pin + "=0"};
  const std::vector<std::string> fast{"不与" + pin + "相连接", "保留,没用",
                                      "匹配时" + pin + "=0,计到TOP时" + pin + "=1",
                                      "匹配时" + pin + "=1,计到TOP时" + pin + "=0"};
  const std::vector<std::string>* items[] = {&normal, &phase, &normal, &fast};
  for (int mode : {kFastPwm, kNormal, kPhaseCorrect, kCtc}) {
    page.UserSelect(P::kOutputList, 3);
    page.UserSelect(P::kModeList, mode);
    EXPECT_EQ(page.Get(P::kOutputList).items, *items[mode]) << mode;
    EXPECT_EQ(page.Selection(P::kOutputList), 0);
    EXPECT_EQ(page.GetSettings().outputAction, 0);
  }
}

TYPED_TEST(Timer8PageTest, BitStatementsFollowTheirBoxes) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  for (bool set : {true, false}) {
    page.UserClick(P::kOverflowCheck);
    page.UserClick(P::kCompareCheck);
    page.UserClick(P::kForceCheck);
    EXPECT_EQ(this->Show(P::kOverflowStatement),
              TestFixture::BitStatement("TIMSK", T::kOverflowBit, set));
    EXPECT_EQ(this->Show(P::kCompareStatement),
              TestFixture::BitStatement("TIMSK", T::kCompareBit, set));
    EXPECT_EQ(this->Show(P::kForceStatement),
              TestFixture::BitStatement(T::kControl, T::kForceBit, set));
  }
}

// Both enables in TIMSK; the compare stub comes before the overflow stub.
TYPED_TEST(Timer8PageTest, BothInterrupts) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  this->page.UserClick(P::kOverflowCheck);
  this->page.UserClick(P::kCompareCheck);
  std::string text = this->Fragment();
  EXPECT_NE(text.find(Format(" TIMSK |= 0x%02X;", T::kOverflowMask | T::kCompareMask)),
            std::string::npos)
      << text;
  std::size_t compare = text.find(T::kCompareVector);
  std::size_t overflow = text.find(T::kOverflowVector);
  ASSERT_NE(compare, std::string::npos);
  ASSERT_NE(overflow, std::string::npos);
  EXPECT_LT(compare, overflow);
}

struct SearchCase {
  const char* name;
  double crystal;
  int mode;
  int divider;  // run on the pages whose prescaler has it
  int unit;
  const char* value;
  const char* tcnt;
  const char* ocr;
  const char* result;
};

const std::vector<SearchCase> kSearches{
    {"OneMs", 8.0, kNormal, 64, kMs, "1", " 0x83", " 0x82",
     "产生的最接近时间为1.000 ms,误差0.000%"},
    {"OddCrystal", 11.0592, kNormal, 1024, kMs, "10", " 0x94", " 0x93",
     "产生的最接近时间为10.000 ms,误差0.000%"},
    {"NearerTo255Counts", 8.0, kNormal, 1024, kMs, "32.7", " 0x01", " 0x00",
     "产生的最接近时间为32.640 ms,误差0.184%"},
    {"NearerTo255CountsUs", 8.0, kNormal, 1024, kUs, "32700", " 0x01", " 0x00",
     "产生的最接近时间为32640.000 us,误差0.184%"},
    // n = 255: TCNT = 0, and OCR keeps the value the count before gave it (the fresh
    // page's 1 us was one count: TCNT = 0xFF, OCR = 0xFE).
    {"BeyondFullRange", 8.0, kNormal, 1024, kMs, "40", " 0x00", " 0xFE",
     "产生的最接近时间为32.768 ms,误差22.070%"},
    {"FarBeyondFullRange", 8.0, kNormal, 1024, kMs, "100", " 0x00", " 0xFE",
     "产生的最接近时间为32.768 ms,误差205.176%"},
    // n = 0: one count.
    {"AboveCountRate", 8.0, kNormal, 8, kMhz, "5", " 0xFF", " 0xFE",
     "产生的最接近频率为1.000 MHz,误差400.000%"},
    {"BelowLowestFrequency", 8.0, kNormal, 8, kHz, "1", " 0x00", " 0xFE",
     "产生的最接近频率为3906.250 Hz,误差99.974%"},
    {"TimeTie", 8.0, kNormal, 64, kUs, "1004", " 0x82", " 0x81",
     "产生的最接近时间为1008.000 us,误差0.397%"},
    {"FrequencyTie", 8.0, kNormal, 8, kMhz, "0.75", " 0xFE", " 0xFD",
     "产生的最接近频率为0.500 MHz,误差50.000%"},
    {"NormalUsPrescaler32", 8.0, kNormal, 32, kUs, "100", " 0xE7", " 0xE6",
     "产生的最接近时间为100.000 us,误差0.000%"},
    {"Prescaler128", 8.0, kNormal, 128, kMs, "2", " 0x83", " 0x82",
     "产生的最接近时间为2.000 ms,误差0.000%"},
    // On the Timer2 page sources 6 and 7 are prescaler taps like the others.
    {"Prescaler256", 8.0, kNormal, 256, kMs, "4", " 0x83", " 0x82",
     "产生的最接近时间为4.000 ms,误差0.000%"},
    {"Prescaler1024Hz", 8.0, kNormal, 1024, kHz, "100", " 0xB2", " 0xB1",
     "产生的最接近频率为100.160 Hz,误差0.160%"},
    // CTC: the count goes to OCR, TCNT is 0.
    {"CtcHz", 8.0, kCtc, 64, kHz, "1000", " 0x00", " 0x3E",
     "产生的最接近频率为992.063 Hz,误差0.800%"},
    {"CtcKhz", 8.0, kCtc, 8, kKhz, "10", " 0x00", " 0x31",
     "产生的最接近频率为10.000 KHz,误差0.000%"},
    {"CtcKhzPrescaler32", 8.0, kCtc, 32, kKhz, "1", " 0x00", " 0x7C",
     "产生的最接近频率为1.000 KHz,误差0.000%"},
    {"CtcPrescaler256", 8.0, kCtc, 256, kHz, "500", " 0x00", " 0x1E",
     "产生的最接近频率为504.032 Hz,误差0.800%"},
    {"CtcLongest", 8.0, kCtc, 1024, kMs, "100", " 0x00", " 0xFF",
     "产生的最接近时间为65.536 ms,误差52.588%"},
    {"CtcShortest", 16.0, kCtc, 1, kUs, "0.01", " 0x00", " 0x00",
     "产生的最接近时间为0.125 us,误差92.000%"},
};

TYPED_TEST(Timer8PageTest, NearestCountRegistersAndResultLine) {
  using P = typename TestFixture::P;
  for (const SearchCase& c : kSearches) {
    if (TestFixture::Source(c.divider) < 0) continue;
    SCOPED_TRACE(c.name);
    RecordingPrompter prompter;
    P page{prompter};
    TestFixture::Start(page, c.crystal);
    TestFixture::SearchOn(page, c.mode, c.divider, c.unit, c.value);
    EXPECT_EQ(page.Text(P::kTimeEdit), c.value);
    EXPECT_EQ(page.Text(P::kTcntEdit), c.tcnt);
    EXPECT_EQ(page.Text(P::kOcrEdit), c.ocr);
    EXPECT_EQ(page.Text(P::kResultLine), c.result);
    auto s = page.GetSettings();
    EXPECT_EQ(Format(" 0x%02X", s.tcnt), c.tcnt);
    EXPECT_EQ(Format(" 0x%02X", s.ocr), c.ocr);
    EXPECT_TRUE(prompter.entries.empty());
  }
}

TYPED_TEST(Timer8PageTest, OneMsWithOverflowInterrupt) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  this->Search(kNormal, 64, kMs, "1");
  this->page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(this->Show(P::kInfoBox), kFigures64);
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM不工作");
  EXPECT_TRUE(
      this->FragmentHas(TestFixture::CounterLine(0x83) + "//初始值\r\n" +
                        TestFixture::CompareLine(0x82) + "//匹配值\r\n" +
                        Format(" TIMSK |= 0x%02X;//中断允许\r\n %s  = 0x%02X;//启动定时器\r\n",
                               T::kOverflowMask, T::kControl, TestFixture::Source(64))))
      << this->Fragment();
  // Normal mode reloads the counter in the overflow handler.
  EXPECT_TRUE(this->FragmentHas(Format("{\r\n %s = 0x83;\r\n}\r\n", T::kCounter)));
  EXPECT_TRUE(this->FragmentHas(T::kOverflowVector));
  EXPECT_FALSE(this->FragmentHas(T::kCompareVector));
}

// A unit change keeps the period: 1 ms is 1000 Hz is 1000 us.
TYPED_TEST(Timer8PageTest, UnitChangeConvertsTheTimeEdit) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  this->Search(kNormal, 64, kMs, "1");
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1000");
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近频率为1000.000 Hz,误差0.000%");
  page.UserSelect(P::kUnitList, kUs);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1000");
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为1000.000 us,误差0.000%");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1");
  page.UserSelect(P::kUnitList, kMhz);
  EXPECT_EQ(this->Show(P::kTimeEdit), "0.001");
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x83");
  EXPECT_EQ(page.GetSettings().unit, kMs);
  EXPECT_TRUE(this->prompter.entries.empty());
}

// A fresh page's "1" us becomes 0.001 ms when ms is picked before typing.
TYPED_TEST(Timer8PageTest, UnitChangeBeforeTyping) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(this->Show(P::kTimeEdit), "0.001");
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为0.008 ms,误差87.500%");
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1000000");
}

TYPED_TEST(Timer8PageTest, InformationBoxByCrystalAndPrescaler) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.OnCrystalChanged(16.0);
  page.UserSelect(P::kClockList, TestFixture::Source(1024));
  EXPECT_EQ(this->Show(P::kInfoBox),
            "15.625 kHz,最小定时频率61.035 Hz\r\r最大定时间隔为16.384 ms,单步间隔64.000 us");
  page.OnCrystalChanged(8.0);
  page.UserSelect(P::kClockList, TestFixture::Source(256));
  EXPECT_EQ(this->Show(P::kInfoBox),
            "31.250 kHz,最小定时频率122.070 Hz\r\r最大定时间隔为8192.000 us,单步间隔32.000 us");
}

// A crystal change recomputes the figures and the search at once.
TYPED_TEST(Timer8PageTest, CrystalChangeRecomputes) {
  using P = typename TestFixture::P;
  this->Search(kNormal, 64, kMs, "1");
  this->page.OnCrystalChanged(16.0);
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x06");  // 250 counts of 4 us
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x05");
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
  EXPECT_EQ(this->Show(P::kInfoBox),
            "250.000 kHz,最小定时频率976.562 Hz\r\r最大定时间隔为1024.000 us,单步间隔4.000 us");
}

TYPED_TEST(Timer8PageTest, CtcShowsItsRange) {
  using P = typename TestFixture::P;
  this->Search(kCtc, 64, kHz, "1000");
  EXPECT_EQ(this->Show(P::kInfoBox),
            std::string("CTC产生的频率范围为0.244 KHz ~ 62.500 KHz\r     时间间隔范围为16.000 us ~ "
                        "4096.000 us\r注:只有选<匹配时") +
                TypeParam::kPin + "取反>才有占空比为50%的波形输出,其它的只能通过匹配中断实现");
  this->page.UserSelect(P::kOutputList, 1);
  EXPECT_TRUE(this->FragmentHas(TestFixture::CompareLine(0x3E)));
  EXPECT_EQ(this->StartValue(), 0x18 | TestFixture::Source(64));
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x00");
}

// Toggling the pin in normal mode makes a square wave; FOC changes what the box says.
TYPED_TEST(Timer8PageTest, ToggleInNormalModeAndForceCompare) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  const std::string squareWave = TestFixture::SquareWave("4096.000", "0.244");
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kOutputList, 1);
  EXPECT_EQ(this->Show(P::kInfoBox), squareWave);
  page.UserClick(P::kForceCheck);
  EXPECT_EQ(this->Show(P::kInfoBox), kForceCompareText);
  page.UserClick(P::kForceCheck);
  EXPECT_EQ(this->Show(P::kInfoBox), squareWave);
  // Other actions show the clock figures, FOC or not.
  page.UserClick(P::kForceCheck);
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(this->Show(P::kInfoBox), kFigures64);
}

// With the overflow handler reloading TCNT the counter never comes back below it: OCR
// takes 0xFF, which every overflow period passes by counting, and the box gives the
// period of 2 (256 - TCNT) counts. FOC keeps its own text and OCR below the reload.
TYPED_TEST(Timer8PageTest, SquareWaveWithTheOverflowReload) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  auto reloadText = [](const char* periodUs, const char* khz) {
    return std::string("      OCR") + T::kCompare[3] + "取0xFF,每次溢出时OC" + T::kCompare[3] +
           "取反,产生\r周期为" + periodUs + " us\r频率为" + khz + " KHz\r占空比为50%的方波";
  };
  this->Search(kNormal, 64, kMs, "1");  // 125 counts of 8 us: TCNT 0x83
  page.UserSelect(P::kOutputList, 1);
  EXPECT_EQ(this->Show(P::kInfoBox), TestFixture::SquareWave("4096.000", "0.244"));
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x82");

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* tcnt;
    const char* ocr;
    std::string info;
  };
  const Step steps[] = {
      {"TOIE ticked", [&] { page.UserClick(P::kOverflowCheck); }, " 0x83", " 0xFF",
       reloadText("2000.000", "0.500")},
      {"2 ms", [&] { page.UserType(P::kTimeEdit, "2"); }, " 0x06", " 0xFF",
       reloadText("4000.000", "0.250")},
      {"FOC ticked", [&] { page.UserClick(P::kForceCheck); }, " 0x06", " 0x05", kForceCompareText},
      {"FOC cleared", [&] { page.UserClick(P::kForceCheck); }, " 0x06", " 0xFF",
       reloadText("4000.000", "0.250")},
      {"one count", [&] { page.UserType(P::kTimeEdit, "0.008"); }, " 0xFF", " 0xFF",
       std::string("溢出中断把") + T::kCounter + "重装为0xFF,计数器不经过任何比较值,\rOC" +
           T::kCompare[3] + "不会取反,不产生方波"},
      {"TOIE cleared", [&] { page.UserClick(P::kOverflowCheck); }, " 0xFF", " 0xFE",
       TestFixture::SquareWave("4096.000", "0.244")},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(this->Show(P::kTcntEdit), step.tcnt) << step.what;
    EXPECT_EQ(this->Show(P::kOcrEdit), step.ocr) << step.what;
    EXPECT_EQ(this->Show(P::kInfoBox), step.info) << step.what;
    unsigned ocr = std::stoul(std::string(step.ocr).substr(3), nullptr, 16);
    EXPECT_TRUE(this->FragmentHas(TestFixture::CompareLine(static_cast<int>(ocr)))) << step.what;
  }
}

TYPED_TEST(Timer8PageTest, ForceCompareWithToggleOnPrescaler8) {
  using P = typename TestFixture::P;
  this->page.UserSelect(P::kClockList, TestFixture::Source(8));
  this->page.UserSelect(P::kOutputList, 1);
  this->page.UserClick(P::kForceCheck);
  EXPECT_EQ(this->StartValue(), 0x92);
}

TYPED_TEST(Timer8PageTest, FastPwmDutyAndSlider) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM 的频率为\r488.281 Hz");
  EXPECT_EQ(this->Show(P::kDutyLine), "50.00%,高电平时间1024.00 us,周期2048.00 us");
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x7F");
  EXPECT_EQ(this->Show(P::kResultLine), "定时器工作于PWM模式");
  EXPECT_EQ(this->Show(P::kInfoBox), kFigures64);
  EXPECT_TRUE(page.IsEnabled(P::kDutySlider));
  EXPECT_FALSE(page.IsEnabled(P::kTimeEdit));
  EXPECT_FALSE(page.IsEnabled(P::kUnitList));
  EXPECT_FALSE(page.IsEnabled(P::kForceCheck));
  EXPECT_TRUE(this->FragmentHas(TestFixture::CompareLine(0x7F) +
                                Format("//匹配值\r\n TIMSK |= 0x00;//中断允许\r\n %s  = 0x%02X;",
                                       T::kControl, 0x68 | TestFixture::Source(64))));

  page.UserSlide(P::kDutySlider, 191);
  EXPECT_EQ(this->Show(P::kDutyLine), "75.00%,高电平时间1536.00 us,周期2048.00 us");
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0xBF");
  EXPECT_EQ(page.GetSettings().ocr, 191);
  EXPECT_EQ(page.GetSettings().sliderPosition, 191);

  page.UserSelect(P::kClockList, TestFixture::Source(1));
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM 的频率为\r31.250 KHz");
  EXPECT_EQ(this->Show(P::kDutyLine), "75.00%,高电平时间24.00 us,周期32.00 us");
}

// An inverting fast PWM output is low for OCR + 1 of the 256 steps.
TYPED_TEST(Timer8PageTest, InvertingFastPwmDuty) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kOutputList, 3);
  page.UserSlide(P::kDutySlider, 157);
  EXPECT_EQ(this->Show(P::kDutyLine), "38.28%,高电平时间784.00 us,周期2048.00 us");
  page.UserSlide(P::kDutySlider, 255);
  EXPECT_EQ(this->Show(P::kDutyLine), "0.00%,高电平时间0.00 us,周期2048.00 us");
  EXPECT_EQ(this->StartValue(), 0x78 | TestFixture::Source(64));
}

TYPED_TEST(Timer8PageTest, PhaseCorrectDuty) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserSelect(P::kModeList, kPhaseCorrect);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kOutputList, 3);
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM 的频率为\r245.098 Hz");
  EXPECT_EQ(this->Show(P::kDutyLine), "50.20%,高电平时间2048.00 us,周期4080.00 us");
  EXPECT_EQ(this->StartValue(), 0x70 | TestFixture::Source(64));
  for (int action : {0, 1}) {
    page.UserSelect(P::kOutputList, action);
    EXPECT_EQ(this->Show(P::kDutyLine), kNoPwmOutput) << action;
  }
}

// Back in a mode without PWM the slider rests and the time edit works again.
TYPED_TEST(Timer8PageTest, LeavingPwmRestoresTheSearch) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kModeList, kNormal);
  EXPECT_FALSE(page.IsEnabled(P::kDutySlider));
  EXPECT_TRUE(page.IsEnabled(P::kTimeEdit));
  EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
  EXPECT_EQ(this->Show(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM不工作");
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为8.000 us,误差87.500%");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0xFF");
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0xFE");
}

// The force-compare bit must be 0 in the PWM modes: picking one clears it for good, in
// the box and in the record, and it stays cleared on the way back.
TYPED_TEST(Timer8PageTest, PwmModeClearsForceCompareForGood) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  for (int mode : {kFastPwm, kPhaseCorrect}) {
    page.UserSelect(P::kModeList, kNormal);
    page.UserSelect(P::kClockList, TestFixture::Source(8));
    page.UserClick(P::kForceCheck);
    ASSERT_TRUE(page.IsChecked(P::kForceCheck));
    page.UserSelect(P::kModeList, mode);
    EXPECT_FALSE(page.IsChecked(P::kForceCheck)) << mode;
    EXPECT_FALSE(page.IsEnabled(P::kForceCheck));
    EXPECT_EQ(this->Show(P::kForceStatement),
              TestFixture::BitStatement(T::kControl, T::kForceBit, false));
    EXPECT_EQ(page.GetSettings().forceCompare, 0);
    EXPECT_EQ(page.GetSettings().outputAction, 0);
    // More readings of the controls do not bring the bit back.
    page.UserSelect(P::kOutputList, 2);
    page.UserClick(P::kOverflowCheck);
    EXPECT_EQ(page.GetSettings().forceCompare, 0);
    EXPECT_EQ(this->StartValue() & 0x80, 0) << this->StartValue();
    page.UserClick(P::kOverflowCheck);
    page.UserSelect(P::kModeList, kNormal);
    EXPECT_FALSE(page.IsChecked(P::kForceCheck));
    EXPECT_TRUE(page.IsEnabled(P::kForceCheck));
  }
}

TYPED_TEST(Timer8PageTest, NormalAndCtcKeepForceCompare) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserClick(P::kForceCheck);
  page.UserSelect(P::kModeList, kCtc);
  EXPECT_TRUE(page.IsChecked(P::kForceCheck));
  page.UserSelect(P::kModeList, kNormal);
  EXPECT_TRUE(page.IsChecked(P::kForceCheck));
  EXPECT_EQ(page.GetSettings().forceCompare, 1);
  EXPECT_EQ(this->Show(P::kForceStatement),
            TestFixture::BitStatement(T::kControl, T::kForceBit, true));
}

TYPED_TEST(Timer8PageTest, NoClockStopsTheTimer) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  this->Search(kNormal, 64, kMs, "1");
  page.UserSelect(P::kClockList, 0);
  EXPECT_EQ(this->Show(P::kInfoBox), "0 Hz");
  EXPECT_EQ(this->Show(P::kResultLine), "定时器停止");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x00");
  EXPECT_EQ(page.GetSettings().tcnt, 0);
  EXPECT_EQ(page.GetSettings().ocr, 0x82);      // OCR keeps its value...
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x82");  // ...and the edit shows it
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM 不工作");
}

// Without a clock the compare register keeps its value, and its edit shows the value
// the init function writes, in every mode.
TYPED_TEST(Timer8PageTest, NoClockShowsTheCompareValueTheCodeWrites) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  this->Search(kCtc, 64, kHz, "1000");
  page.UserSelect(P::kClockList, 0);
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x3E");
  EXPECT_EQ(page.GetSettings().ocr, 0x3E);
  EXPECT_TRUE(this->FragmentHas(TestFixture::CompareLine(0x3E)));
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSlide(P::kDutySlider, 10);
  page.UserSelect(P::kClockList, 0);
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x0A");
  EXPECT_TRUE(this->FragmentHas(TestFixture::CompareLine(0x0A)));
}

// A PWM mode without a clock has no period: the duty line keeps none from the clock
// before, whatever the output, and the slider is disabled with OCR at its position.
TYPED_TEST(Timer8PageTest, NoClockPwmShowsNoPeriod) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  page.UserSelect(P::kOutputList, 2);
  page.UserSlide(P::kDutySlider, 191);
  page.UserSelect(P::kClockList, 0);
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM 不工作");
  EXPECT_EQ(this->Show(P::kDutyLine), "PWM没工作");
  EXPECT_FALSE(page.IsEnabled(P::kDutySlider));
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0xBF");
  page.UserSelect(P::kOutputList, 0);
  EXPECT_EQ(this->Show(P::kDutyLine), "PWM没工作");
  page.UserSelect(P::kOutputList, 2);
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  EXPECT_TRUE(page.IsEnabled(P::kDutySlider));
  EXPECT_EQ(this->Show(P::kDutyLine), "75.00%,高电平时间1536.00 us,周期2048.00 us");
}

// A loaded PWM record without a clock shows no period either (the fresh page's PWM
// frequency of 1 Hz would give one of a second).
TYPED_TEST(Timer8PageTest, LoadingAPwmRecordWithoutClock) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  auto s = TestFixture::PwmRecord(kPhaseCorrect, 0, 2, 63);
  page.SetSettings(s);
  EXPECT_EQ(this->Show(P::kPwmBox), "\rPWM 不工作");
  EXPECT_EQ(this->Show(P::kDutyLine), "PWM没工作");
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x3F");
  EXPECT_EQ(page.GetSettings().ocr, 63);
}

TYPED_TEST(Timer8PageTest, TextThatIsNotANumberIsReportedOnceAndTheValueStays) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  auto& entries = this->prompter.entries;
  this->Search(kNormal, 64, kMs, "1");
  page.UserType(P::kTimeEdit, "abc");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].text, kNotANumber);
  EXPECT_FALSE(entries[0].question);
  // The recalculation shows the value kept, so the edit reads "1" again.
  EXPECT_EQ(this->Show(P::kTimeEdit), "1");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x83");
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
  // An overflowing number is no number either.
  page.UserType(P::kTimeEdit, "1e999");
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1");
  EXPECT_EQ(page.GetSettings().timeValue, 1.0);
}

// The complaint comes once per action however often its handlers read the edit, but
// every later action that reads the same bad text complains again: generating the
// source with the old value must not pass silently.
TYPED_TEST(Timer8PageTest, BadTextIsReportedAgainByEveryAction) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  auto& entries = this->prompter.entries;
  this->Search(kNormal, 64, kMs, "1");
  page.UserType(P::kTimeEdit, "");  // an empty edit waits for the number
  EXPECT_TRUE(entries.empty());
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(entries.size(), 1u);
  page.UserClick(P::kOverflowCheck);
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_TRUE(this->FragmentHas(TestFixture::CounterLine(0x83)));
  EXPECT_EQ(entries.size(), 3u);
  // The recalculation reads the edit many times, then shows the value kept.
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(entries.size(), 4u);
  EXPECT_EQ(this->Show(P::kTimeEdit), "1");
  this->Fragment();
  EXPECT_EQ(entries.size(), 4u);
  for (const auto& entry : entries) EXPECT_EQ(entry.text, kNotANumber);
}

TYPED_TEST(Timer8PageTest, TextEndingInAPointWaitsForADigit) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  this->Search(kNormal, 64, kMs, "1");
  page.UserType(P::kTimeEdit, "1.");
  EXPECT_EQ(this->Show(P::kTimeEdit), "1.");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x83");
  page.UserType(P::kTimeEdit, "1.5");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x44");  // 187.5 counts: the tie goes to 188
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为1.504 ms,误差0.266%");
  page.UserType(P::kTimeEdit, "");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x44");
  EXPECT_TRUE(this->prompter.entries.empty());
}

TYPED_TEST(Timer8PageTest, ZeroAndNegativeValuesAreOutOfRange) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  this->Search(kNormal, 64, kMs, "1");
  // Typing 0 searches nothing, and the result line says that 0 is out of range rather
  // than describe the value before.
  page.UserType(P::kTimeEdit, "0");
  EXPECT_EQ(this->Show(P::kResultLine), "超出范围");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x83");
  // A unit change with 0 has no frequency to convert to: 0 stays, out of range.
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(this->Show(P::kTimeEdit), "0");
  EXPECT_EQ(this->Show(P::kResultLine), "超出范围");
  page.UserSelect(P::kUnitList, kUs);
  EXPECT_EQ(this->Show(P::kTimeEdit), "0");
  ExpectNoBadFigures(page);

  page.UserType(P::kTimeEdit, "-5");
  EXPECT_EQ(this->Show(P::kResultLine), "超出范围");
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x83");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(this->Show(P::kTimeEdit), "-200");
  EXPECT_EQ(this->Show(P::kResultLine), "超出范围");
  page.UserSelect(P::kModeList, kCtc);
  EXPECT_EQ(this->Show(P::kResultLine), "超出范围");
  ExpectNoBadFigures(page);
  EXPECT_TRUE(this->prompter.entries.empty());
}

// Before the crystal is known there is no timer clock to divide.
TYPED_TEST(Timer8PageTest, DividedClockWithoutCrystal) {
  using P = typename TestFixture::P;
  RecordingPrompter prompter;
  P page{prompter};
  page.Create();
  page.UserSelect(P::kClockList, TestFixture::Source(64));
  EXPECT_EQ(page.Text(P::kInfoBox), "0 Hz");
  EXPECT_EQ(page.Text(P::kResultLine), "定时器停止");
  page.UserSelect(P::kModeList, kFastPwm);
  page.UserSelect(P::kOutputList, 2);
  EXPECT_EQ(page.Text(P::kDutyLine), "PWM没工作");
  page.OnCrystalChanged(8.0);
  EXPECT_EQ(page.Text(P::kDutyLine), "50.00%,高电平时间1024.00 us,周期2048.00 us");
}

// Many user sequences, on every timer clock the page can have: every one ends, and no
// control shows an unusable figure.
TYPED_TEST(Timer8PageTest, NoSequenceShowsInfOrNan) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  const char* values[] = {"1", "0", "-1", "1e-300", "1e300", "1.7e308", "4.9e-324", "123.456"};
  int step = 0;
  for (const std::string& setup : T::ClockSetups()) {
    SCOPED_TRACE(setup);
    for (int mode = 0; mode < 4; ++mode) {
      for (int clock = 0; clock < 8; ++clock) {
        for (int unit = 0; unit < 5; ++unit) {
          for (const char* value : values) {
            T::ApplyClockSetup(page, setup, step++);
            page.UserSelect(P::kModeList, mode);
            page.UserSelect(P::kClockList, clock);
            page.UserSelect(P::kUnitList, unit);
            page.UserType(P::kTimeEdit, value);
            page.UserSelect(P::kUnitList, (unit + 2) % 5);
            page.UserSlide(P::kDutySlider, (mode * 97 + clock * 31) % 256);
          }
        }
        ExpectNoBadFigures(page);
      }
    }
  }
  EXPECT_TRUE(this->prompter.entries.empty());
}

// After every user action, every notification and every load, each register edit shows
// the value the record stores and the init function writes.
TYPED_TEST(Timer8PageTest, RegisterEditsShowWhatTheCodeWrites) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  using Settings = typename TestFixture::Settings;
  const char* const times[] = {"1",    "0",   "-3", "0.5", "100",   "1000",
                               "32.7", "abc", "",   "1.",  "1e300", "7"};
  const double crystals[] = {0, 1, 8, 11.0592, 14.7456, 16};
  const double loadedTimes[] = {1, 0, -2, 520, 0.5, 1e300};
  std::mt19937 rng(20240609);
  auto pick = [&rng](int count) { return static_cast<int>(rng() % static_cast<unsigned>(count)); };
  auto act = [&](P& page) -> std::string {
    switch (pick(11)) {
      case 0: {
        int mode = pick(4);
        page.UserSelect(P::kModeList, mode);
        return "mode " + std::to_string(mode);
      }
      case 1: {
        int action = pick(4);
        page.UserSelect(P::kOutputList, action);
        return "output " + std::to_string(action);
      }
      case 2: {
        int clock = pick(8);
        page.UserSelect(P::kClockList, clock);
        return "clock " + std::to_string(clock);
      }
      case 3: {
        int unit = pick(5);
        page.UserSelect(P::kUnitList, unit);
        return "unit " + std::to_string(unit);
      }
      case 4: {
        const char* text = times[pick(12)];
        page.UserType(P::kTimeEdit, text);
        return std::string("time \"") + text + "\"";
      }
      case 5: {
        int position = pick(256);
        page.UserSlide(P::kDutySlider, position);
        return "slide " + std::to_string(position);
      }
      case 6: {
        const int boxes[] = {P::kOverflowCheck, P::kCompareCheck, P::kForceCheck};
        int box = boxes[pick(3)];
        page.UserClick(box);
        return "click " + std::to_string(box);
      }
      case 7: {
        double mhz = crystals[pick(6)];
        page.OnCrystalChanged(mhz);
        return "crystal " + FormatEditNumber(mhz);
      }
      case 8: {
        // Records as files hold them, also with values outside the lists.
        Settings s;
        s.clockSource = pick(10) - 1;
        s.outputAction = pick(6) - 1;
        s.mode = pick(6) - 1;
        s.tcnt = pick(300) - 20;
        s.ocr = pick(300) - 20;
        s.overflowInt = pick(2);
        s.compareInt = pick(2);
        s.forceCompare = pick(2);
        s.unit = pick(7) - 1;
        s.timeValue = loadedTimes[pick(6)];
        s.sliderPosition = pick(300) - 20;
        T::RandomizeOwnFields(s, rng);
        page.SetSettings(s);
        return Format("load clock %d action %d mode %d tcnt %d ocr %d unit %d slider %d",
                      s.clockSource, s.outputAction, s.mode, s.tcnt, s.ocr, s.unit,
                      s.sliderPosition);
      }
      case 9:
        return T::OwnAction(page, rng);
      default:
        T::Fragment(page);
        return "generate";
    }
  };
  for (int sequence = 0; sequence < 40; ++sequence) {
    RecordingPrompter prompter;
    P page{prompter};
    TestFixture::Start(page, 8.0);
    std::string done;
    for (int step = 0; step < 40; ++step) {
      done += act(page) + "; ";
      Settings s = page.GetSettings();
      WrittenCounts written = T::Written(s);
      ASSERT_EQ(page.Text(P::kTcntEdit), Format(" 0x%02X", s.tcnt & 0xFF)) << done;
      ASSERT_EQ(page.Text(P::kOcrEdit), Format(" 0x%02X", s.ocr & 0xFF)) << done;
      ASSERT_EQ(page.Text(P::kTcntEdit), Format(" 0x%02X", written.tcnt)) << done;
      ASSERT_EQ(page.Text(P::kOcrEdit), Format(" 0x%02X", written.ocr)) << done;
    }
  }
}

// The record round-trips through the file form into another page, on the crystal and,
// where the page has one, on its own clock.
TYPED_TEST(Timer8PageTest, RecordRoundTrip) {
  using T = TypeParam;
  using P = typename TestFixture::P;
  auto& page = this->page;
  this->Search(kCtc, 8, kKhz, "10");
  page.UserSelect(P::kOutputList, 1);
  page.UserClick(P::kOverflowCheck);
  page.UserClick(P::kCompareCheck);
  page.UserClick(P::kForceCheck);
  EXPECT_STREQ(RowOf(T::kPageId).settingsKey, T::kKey);
  EXPECT_EQ(page.SettingsSize(), T::kRecordSize);
  auto roundTrip = [&page] {
    Bytes record = page.SettingsRecord();
    RecordingPrompter otherPrompter;
    P other{otherPrompter};
    TestFixture::Start(other, 8.0);
    other.ApplySettingsRecord(record);
    EXPECT_EQ(other.GetSettings(), page.GetSettings());
    ExpectSameControls(other, page);
    EXPECT_EQ(T::Fragment(other), T::Fragment(page));
    EXPECT_TRUE(otherPrompter.entries.empty());
    return T::Settings::Unpack(record);
  };
  auto saved = roundTrip();
  EXPECT_EQ(saved.clockSource, TestFixture::Source(8));
  EXPECT_EQ(saved.outputAction, 1);
  EXPECT_EQ(saved.mode, kCtc);
  EXPECT_EQ(saved.ocr, 0x31);
  EXPECT_EQ(saved.unit, kKhz);
  EXPECT_EQ(saved.timeValue, 10.0);
  EXPECT_EQ(saved.forceCompare, 1);
  EXPECT_EQ(saved.compareInt, 1);

  T::ConfigureOwnControls(page);
  page.UserSelect(P::kUnitList, kHz);
  page.UserType(P::kTimeEdit, "64");
  saved = roundTrip();
  EXPECT_EQ(saved.unit, kHz);
  EXPECT_EQ(saved.timeValue, 64.0);
  T::ExpectOwnFields(saved);
}

// A record saved with 7 Hz loads as 7 Hz, not converted through the unit the page shows.
TYPED_TEST(Timer8PageTest, LoadingKeepsTheValueInItsUnit) {
  using P = typename TestFixture::P;
  using Settings = typename TestFixture::Settings;
  auto& page = this->page;
  for (double value : {7.0, 3.0, 1000.0, 0.3}) {
    Settings s;
    s.clockSource = TestFixture::Source(64);
    s.unit = kHz;
    s.timeValue = value;
    page.UserSelect(P::kUnitList, kUs);
    page.SetSettings(s);
    EXPECT_EQ(this->Show(P::kTimeEdit), FormatEditNumber(value));
    EXPECT_EQ(page.SelectedText(P::kUnitList), "Hz");
    EXPECT_EQ(page.GetSettings().timeValue, value);
  }
  Settings s;
  s.clockSource = TestFixture::Source(64);
  s.unit = kMs;
  s.timeValue = 1;
  s.tcnt = 5;
  page.SetSettings(s);
  EXPECT_EQ(this->Show(P::kTcntEdit), " 0x83");  // the search replaces the loaded TCNT
  EXPECT_EQ(this->Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差0.000%");
}

// A loaded PWM record takes its OCR from the slider position and drops FOC.
TYPED_TEST(Timer8PageTest, LoadingAPwmRecord) {
  using P = typename TestFixture::P;
  auto& page = this->page;
  auto s = TestFixture::PwmRecord(kFastPwm, 64, 2, 63);
  s.ocr = 3;
  s.forceCompare = 1;
  page.SetSettings(s);
  EXPECT_EQ(page.Selection(P::kOutputList), 2);
  EXPECT_EQ(this->Show(P::kOcrEdit), " 0x3F");
  EXPECT_EQ(this->Show(P::kDutyLine), "25.00%,高电平时间512.00 us,周期2048.00 us");
  EXPECT_FALSE(page.IsChecked(P::kForceCheck));
  EXPECT_EQ(page.GetSettings().forceCompare, 0);
  EXPECT_TRUE(page.IsEnabled(P::kDutySlider));
}

// A hand-edited record with indices outside the lists loads without harm. The page
// runs a clock list without a selection as clock source 0, which is what the init
// function writes, and the record stores that; the other lists store "no selection".
TYPED_TEST(Timer8PageTest, LoadingIndicesOutsideTheLists) {
  using P = typename TestFixture::P;
  using Settings = typename TestFixture::Settings;
  auto& page = this->page;
  for (int clock : {9, -1, 8}) {
    SCOPED_TRACE(clock);
    Settings s;
    s.clockSource = clock;
    s.outputAction = -3;
    s.mode = 7;
    s.unit = 12;
    s.timeValue = 5;
    s.sliderPosition = 999;
    page.SetSettings(s);
    EXPECT_EQ(page.Selection(P::kModeList), -1);
    // The clock counts, and is saved, as source 0: the list shows that item.
    EXPECT_EQ(page.Selection(P::kClockList), 0);
    EXPECT_EQ(this->Show(P::kResultLine), "定时器停止");
    EXPECT_EQ(page.Pos(P::kDutySlider), 255);
    ExpectNoBadFigures(page);
    Settings stored = page.GetSettings();
    EXPECT_EQ(stored.clockSource, 0);
    EXPECT_EQ(stored.outputAction, -1);
    EXPECT_EQ(stored.mode, -1);
    EXPECT_EQ(stored.unit, -1);
    EXPECT_EQ(stored.sliderPosition, 255);
    EXPECT_EQ(this->StartValue(), 0x00) << this->Fragment();
  }
}

}  // namespace
}  // namespace megainit::test
