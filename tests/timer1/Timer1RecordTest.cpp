// The Timer1 page's record: taken and given back, out-of-range values from a
// hand-edited file, numbers that are not numbers, and random action sequences after
// which the register edits still show what the record stores and the code writes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Format.h"
#include "peripherals/timer1/Timer1Page.h"
#include "support/RecordingPrompter.h"
#include "timer8/PageChecks.h"

namespace megainit {
namespace {

using P = Timer1Page;

struct Fresh {
  explicit Fresh(double mhz = 8.0) {
    page.Create();
    page.OnCrystalChanged(mhz);
  }
  test::RecordingPrompter prompter;
  Timer1Page page{prompter};
};

// Each register edit, the record field it stands for, and the line of timer1_init that
// writes it.
struct RegisterView {
  int edit;
  std::int32_t Timer1Settings::*field;
  const char* line;
};
const RegisterView kRegisterViews[] = {
    {P::kTcnt1hEdit, &Timer1Settings::tcnt1h, " TCNT1H = 0x"},
    {P::kTcnt1lEdit, &Timer1Settings::tcnt1l, " TCNT1L = 0x"},
    {P::kOcr1ahEdit, &Timer1Settings::ocr1ah, " OCR1AH = 0x"},
    {P::kOcr1alEdit, &Timer1Settings::ocr1al, " OCR1AL = 0x"},
    {P::kOcr1bhEdit, &Timer1Settings::ocr1bh, " OCR1BH = 0x"},
    {P::kOcr1blEdit, &Timer1Settings::ocr1bl, " OCR1BL = 0x"},
    {P::kIcr1hEdit, &Timer1Settings::icr1h, " ICR1H  = 0x"},
    {P::kIcr1lEdit, &Timer1Settings::icr1l, " ICR1L  = 0x"},
};

void ExpectEditsShowWhatIsWritten(Timer1Page& page, const std::string& step) {
  Timer1Settings s = page.GetSettings();
  std::string text = page.GenerateCode(DeviceOf("M32")).text;
  for (const RegisterView& v : kRegisterViews) {
    std::string shown = page.Text(v.edit);
    EXPECT_EQ(shown, Format(" 0x%02X", static_cast<unsigned>(s.*v.field) & 0xFF))
        << step << " edit " << v.edit;
    std::size_t at = text.find(v.line);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(" 0x" + text.substr(at + std::string(v.line).size(), 2), shown)
        << step << " edit " << v.edit;
  }
}

// A configuration in each family of modes, made by hand.
struct Configuration {
  const char* name;
  double mhz;
  int clock, mode, unit;
  const char* time;
  int outputA, outputB, sliderA, sliderB;
};
const Configuration kConfigurations[] = {
    {"Normal", 8.0, 2, 0, 1, "10", 1, 2, -1, -1},
    {"FixedFast", 16.0, 1, 6, 0, "1", 2, 3, 100, 400},
    {"FixedPhaseCorrect", 1.0, 5, 3, 0, "1", 3, 2, 1000, 3},
    {"CtcOcr1a", 8.0, 2, 4, 1, "1", 1, 1, -1, 99},
    {"CtcIcr1", 11.0592, 3, 12, 3, "100", 1, 1, 7, 400},
    {"FastIcr1", 8.0, 1, 14, 4, "20", 2, 0, 99, 3},
    {"FastOcr1a", 16.0, 2, 15, 3, "50", 0, 2, -1, 30000},
    {"PhaseFrequencyCorrect", 7.3728, 4, 8, 2, "0.5", 3, 3, 10, 20},
    {"PinClock", 8.0, 6, 10, 1, "3", 2, 2, 5, 5},
    {"Reserved", 8.0, 3, 13, 1, "3", 0, 0, -1, -1},
};

void Configure(Timer1Page& page, const Configuration& c) {
  page.UserSelect(P::kClockList, c.clock);
  page.UserSelect(P::kModeList, c.mode);
  page.UserSelect(P::kUnitList, c.unit);
  page.UserType(P::kTimeEdit, c.time);
  page.UserSelect(P::kOutputAList, c.outputA);
  page.UserSelect(P::kOutputBList, c.outputB);
  if (c.sliderA >= 0) page.UserSlide(P::kSliderA, c.sliderA);
  if (c.sliderB >= 0) page.UserSlide(P::kSliderB, c.sliderB);
  for (int id : {P::kTicie1Check, P::kToie1Check, P::kIcnc1Check}) page.UserClick(id);
}

class Timer1Record : public testing::TestWithParam<Configuration> {};

// What a page gives back through its record makes a fresh page show the same and
// generate the same.
TEST_P(Timer1Record, GivenToAFreshPageShowsTheSame) {
  const Configuration& c = GetParam();
  Fresh made(c.mhz);
  Configure(made.page, c);
  Timer1Settings s = made.page.GetSettings();
  ASSERT_EQ(Timer1Settings::Unpack(s.Pack()), s);
  ASSERT_EQ(s.Pack().size(), Timer1Settings::kSize);

  Fresh loaded(c.mhz);
  loaded.page.ApplySettingsRecord(s.Pack());
  test::ExpectSameControls(loaded.page, made.page);
  EXPECT_EQ(loaded.page.GetSettings(), s);
  EXPECT_EQ(loaded.page.GenerateCode(DeviceOf("M32")).text,
            made.page.GenerateCode(DeviceOf("M32")).text);
  EXPECT_TRUE(made.prompter.entries.empty());
  EXPECT_TRUE(loaded.prompter.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Timer1Record, testing::ValuesIn(kConfigurations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer1RecordLayout, FieldOffsets) {
  Timer1Settings s;
  s.clockSource = 0x01;
  s.mode = 0x02;
  s.tcnt1h = 0x44;
  s.foc1b = 0x4C;
  s.unit = 0x50;
  s.timeValue = 2.0;  // 0x4000000000000000
  s.sliderBMaximum = 0x74;
  Bytes b = s.Pack();
  EXPECT_EQ(b[0], 0x01);
  EXPECT_EQ(b[4], 0x02);
  EXPECT_EQ(b[68], 0x44);
  EXPECT_EQ(b[76], 0x4C);
  EXPECT_EQ(b[80], 0x50);
  EXPECT_EQ(b[95], 0x40);
  EXPECT_EQ(b[116], 0x74);
  // The reserved word carries nothing, on the way in either.
  b[84] = 0xAB;
  EXPECT_EQ(Timer1Settings::Unpack(b), s);
}

// Indices outside their lists leave the lists without a selection and never spill into
// neighbouring register bits.
TEST(Timer1RecordOutOfRange, NoSelectionNoSpillNoBadFigure) {
  Fresh f;
  Timer1Settings s;
  s.clockSource = 9;
  s.mode = 20;
  s.outputA = -1;
  s.outputB = 4;
  s.unit = 7;
  s.toie1 = 1;
  s.timeValue = std::numeric_limits<double>::quiet_NaN();
  s.sliderAMaximum = std::numeric_limits<std::int32_t>::max();
  s.sliderAPosition = std::numeric_limits<std::int32_t>::max();
  f.page.SetSettings(s);
  for (int id : {P::kClockList, P::kModeList, P::kOutputAList, P::kOutputBList, P::kUnitList}) {
    EXPECT_EQ(f.page.Selection(id), -1) << id;
  }
  test::ExpectNoBadFigures(f.page);
  EXPECT_EQ(f.page.Text(P::kInfoBox), "\r0 HZ,定时器没工作");
  EXPECT_FALSE(f.page.IsEnabled(P::kSliderA));
  std::string text = f.page.GenerateCode(DeviceOf("M32")).text;
  EXPECT_NE(text.find(" TCCR1A = 0x00;\r\n TCCR1B = 0x00;"), std::string::npos) << text;
  // A mode outside the list writes WGM 0, so the stub reloads as in normal mode.
  EXPECT_NE(text.find(" TCNT1H = 0x00; //重装值高位"), std::string::npos);

  // With a prescaled clock the mode still has no search and no PWM.
  s.clockSource = 2;
  s.unit = 1;
  s.timeValue = 5;
  f.page.SetSettings(s);
  EXPECT_EQ(f.page.Text(P::kDutyBox), "不是工作于PWM模式");
  EXPECT_EQ(f.page.Text(P::kResultLine), "未选择工作模式");
  EXPECT_FALSE(f.page.IsEnabled(P::kSliderA));
  EXPECT_FALSE(f.page.IsEnabled(P::kSliderB));
  ExpectEditsShowWhatIsWritten(f.page, "out of range");
  EXPECT_TRUE(f.prompter.entries.empty());
}

// A loaded record shows its register bytes even where no calculation touches them.
TEST(Timer1RecordBytes, StoppedTimerShowsTheLoadedBytes) {
  Fresh f;
  Timer1Settings s;
  s.mode = 4;
  s.tcnt1h = 0x12;
  s.tcnt1l = 0x34;
  s.ocr1ah = 0x1F3;  // only the low byte reaches the chip
  s.icr1l = 0x0F;
  f.page.SetSettings(s);
  EXPECT_EQ(f.page.Text(P::kTcnt1hEdit), " 0x12");
  EXPECT_EQ(f.page.Text(P::kTcnt1lEdit), " 0x34");
  EXPECT_EQ(f.page.Text(P::kOcr1ahEdit), " 0xF3");
  EXPECT_EQ(f.page.Text(P::kIcr1lEdit), " 0x0F");
  ExpectEditsShowWhatIsWritten(f.page, "stopped");
}

// Text that is not a number: one complaint per action, and the value stays.
TEST(Timer1TimeEdit, NotANumberComplainsOncePerAction) {
  Fresh f;
  f.page.UserSelect(P::kClockList, 2);
  f.page.UserSelect(P::kUnitList, 1);
  f.page.UserType(P::kTimeEdit, "10");
  f.page.UserType(P::kTimeEdit, "1x");
  EXPECT_EQ(f.prompter.entries.size(), 1u);
  EXPECT_EQ(f.prompter.entries[0].text, kNotANumberText);
  EXPECT_EQ(f.page.Text(P::kTimeEdit), "10");
  EXPECT_EQ(f.page.Text(P::kTcnt1hEdit), " 0xD8");
  // A text ending in a point waits for its digits.
  f.page.UserType(P::kTimeEdit, "5.");
  EXPECT_EQ(f.page.Text(P::kTimeEdit), "5.");
  EXPECT_EQ(f.page.Text(P::kTcnt1hEdit), " 0xD8");
  f.page.UserType(P::kTimeEdit, "5.5");
  EXPECT_EQ(f.page.Text(P::kResultLine), "产生的最接近时间为5.500 ms,误差为0.000%");
  EXPECT_EQ(f.prompter.entries.size(), 1u);
}

// Zero, negative and absurd times, and a unit change while the edit holds 0.
TEST(Timer1TimeEdit, NoFigureFromNothing) {
  Fresh f;
  f.page.UserSelect(P::kClockList, 2);
  f.page.UserSelect(P::kModeList, 14);
  f.page.UserSelect(P::kUnitList, 1);
  f.page.UserType(P::kTimeEdit, "1");
  std::string icr1 = f.page.Text(P::kIcr1lEdit);
  f.page.UserType(P::kTimeEdit, "0");
  f.page.UserSelect(P::kUnitList, 3);
  EXPECT_EQ(f.page.Text(P::kTimeEdit), "0");
  EXPECT_EQ(f.page.Text(P::kResultLine), "");
  EXPECT_EQ(f.page.Text(P::kIcr1lEdit), icr1);
  test::ExpectNoBadFigures(f.page);
  f.page.UserSelect(P::kUnitList, 1);
  f.page.UserType(P::kTimeEdit, "-3");
  EXPECT_EQ(f.page.Text(P::kResultLine), "超出范围");
  EXPECT_EQ(f.page.Text(P::kIcr1lEdit), icr1);
  // An error too large for a double.
  f.page.UserSelect(P::kModeList, 0);
  f.page.UserSelect(P::kUnitList, 5);
  f.page.UserType(P::kTimeEdit, "1e308");
  EXPECT_EQ(f.page.Text(P::kResultLine), "超出范围");
  test::ExpectNoBadFigures(f.page);
  EXPECT_TRUE(f.prompter.entries.empty());
}

// With the time at 0 no search runs, but the sliders of a fixed-TOP mode still work.
TEST(Timer1TimeEdit, FixedTopSlidersWithoutATime) {
  Fresh f;
  f.page.UserSelect(P::kClockList, 1);
  f.page.UserType(P::kTimeEdit, "0");
  f.page.UserSelect(P::kModeList, 5);
  EXPECT_TRUE(f.page.IsEnabled(P::kSliderA));
  EXPECT_TRUE(f.page.IsEnabled(P::kSliderB));
  f.page.UserSelect(P::kOutputAList, 2);
  f.page.UserSlide(P::kSliderA, 63);
  EXPECT_EQ(f.page.Text(P::kDutyBox),
            "A占空比:25.000%,周期:32.000 us,高:8.000 us\rB没输出,周期为32.000 us\r");
}

// A page never told the crystal has nothing to divide by.
TEST(Timer1NoCrystal, NoFigure) {
  test::RecordingPrompter prompter;
  Timer1Page page{prompter};
  page.Create();
  for (int mode : {0, 4, 5, 14}) {
    page.UserSelect(P::kModeList, mode);
    page.UserSelect(P::kClockList, 3);
    test::ExpectNoBadFigures(page);
    EXPECT_EQ(page.Text(P::kResultLine), "定时器停止工作") << mode;
  }
}

// Random actions, including hand-edited records: after each, no control shows a bad
// figure and every register edit shows what the record stores and timer1_init writes.
TEST(Timer1Property, EditsShowTheRecordAfterAnyActions) {
  const std::vector<std::string> kTexts{"0",     "-3",   "1",      "10",    "0.5", "2504",
                                        "1e9",   "1e-9", "abc",    "1.",    "",    "65536",
                                        "1e308", "-0",   "1e-320", "7.3728"};
  const double kCrystals[] = {1.0, 1.8432, 7.3728, 8.0, 11.0592, 16.0};
  const int kChecks[] = {P::kFoc1aCheck,  P::kFoc1bCheck, P::kIcnc1Check,  P::kIces1Check,
                         P::kTicie1Check, P::kToie1Check, P::kOcie1aCheck, P::kOcie1bCheck};
  const int kLists[] = {P::kModeList, P::kOutputAList, P::kOutputBList, P::kClockList,
                        P::kUnitList};
  std::mt19937 random(20240609);
  auto pick = [&random](int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
  };
  for (int run = 0; run < 60; ++run) {
    Fresh f(kCrystals[pick(0, 5)]);
    for (int step = 0; step < 40; ++step) {
      std::string what;
      switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
          int list = kLists[pick(0, 4)];
          int count = static_cast<int>(f.page.Get(list).items.size());
          int index = pick(0, count - 1);
          what = "select " + std::to_string(list) + " " + std::to_string(index);
          f.page.UserSelect(list, index);
          break;
        }
        case 3:
          what = "click";
          f.page.UserClick(kChecks[pick(0, 7)]);
          break;
        case 4:
        case 5: {
          const std::string& text = kTexts[static_cast<std::size_t>(pick(0, 15))];
          what = "type " + text;
          f.page.UserType(P::kTimeEdit, text);
          break;
        }
        case 6:
          what = "slide";
          f.page.UserSlide(pick(0, 1) == 0 ? P::kSliderA : P::kSliderB, pick(-10, 70000));
          break;
        case 7:
          what = "crystal";
          f.page.OnCrystalChanged(kCrystals[pick(0, 5)]);
          break;
        case 8:
          what = "reload";
          f.page.SetSettings(f.page.GetSettings());
          break;
        default: {
          what = "record";
          Timer1Settings s;
          s.clockSource = pick(-1, 8);
          s.mode = pick(-1, 16);
          s.outputA = pick(-1, 4);
          s.outputB = pick(-1, 4);
          for (std::int32_t* flag : {&s.ices1, &s.icnc1, &s.ocie1a, &s.ocie1b, &s.ticie1, &s.toie1,
                                     &s.foc1a, &s.foc1b}) {
            *flag = pick(0, 2);
          }
          for (const RegisterView& v : kRegisterViews) s.*v.field = pick(-2, 300);
          s.unit = pick(-1, 6);
          s.timeValue = pick(0, 3) == 0 ? 0.0 : std::ldexp(pick(-100, 100), pick(-30, 30));
          s.sliderAMinimum = pick(-1, 2);
          s.sliderAMaximum = pick(-1, 70000);
          s.sliderBMinimum = pick(-1, 2);
          s.sliderBMaximum = pick(-1, 70000);
          s.sliderAPosition = pick(-5, 70000);
          s.sliderBPosition = pick(-5, 70000);
          f.page.SetSettings(s);
          break;
        }
      }
      std::string where =
          "run " + std::to_string(run) + " step " + std::to_string(step) + " " + what;
      test::ExpectNoBadFigures(f.page);
      ExpectEditsShowWhatIsWritten(f.page, where);
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace megainit
