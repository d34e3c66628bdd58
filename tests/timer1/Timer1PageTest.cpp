// The Timer1 page as a user drives it: the fresh page, the lists, one sequence per
// family of modes (clock, mode, time, unit, slider), and the clock sources without a
// known frequency.
#include "peripherals/timer1/Timer1Page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/RecordingPrompter.h"
#include "timer8/PageChecks.h"

namespace megainit {
namespace {

using P = Timer1Page;

// The values are positions in the page's unit list, so the order must match the items checked in
// ListsAndCaptions. The tests pass them to UserSelect, and the record stores the same index.
enum { kUs, kMs, kS, kHz, kKhz, kMhz };
// The values are positions in the clock list and also the low three bits the tests expect in
// TCCR1B: kDiv8 is 2 and gives 0x02 in normal mode, kPinRising is 7 and gives 0x0F in mode 5.
// Reordering them would break both uses.
enum { kNoClock, kDiv1, kDiv8, kDiv64, kDiv256, kDiv1024, kPinFalling, kPinRising };

constexpr const char* kNormalInfo8 =
    "普通模式:TOP值为0xFFFF,计到MAX时溢出置位<不推荐使用中断来产生波形,由于会占用较多的CPU资源>\r"
    "时钟频率为1000.000 KHz,最小的定时频率为15.259 Hz\r最大定时间隔为65.536 ms,单步间隔为1.000 us";

// Gives each test a freshly created page that has been told of an 8 MHz crystal. The expected
// figures below follow from that frequency unless a test calls OnCrystalChanged itself.
class Timer1PageTest : public testing::Test {
 protected:
  Timer1PageTest() {
    page.Create();
    page.OnCrystalChanged(8.0);
  }

  const std::string& Show(int id) { return page.Text(id); }
  // Generates anew from the page's current state on every call, so a test can look at the code
  // between two user actions. The expected pieces carry the exact spacing and the CR LF line ends.
  std::string Fragment() { return page.GenerateCode(DeviceOf("M32")).text; }
  bool FragmentHas(const std::string& piece) { return Fragment().find(piece) != std::string::npos; }
  // The eight register edits, TCNT1H first.
  std::vector<std::string> Registers() {
    std::vector<std::string> shown;
    // Walks the control ids as plain integers, so the eight edits need consecutive ids in the
    // order TCNT1, OCR1A, OCR1B, ICR1, each with its high byte first. Regs lists its arguments in
    // that same order.
    for (int id = P::kTcnt1hEdit; id <= P::kIcr1lEdit; ++id) shown.push_back(Show(id));
    return shown;
  }
  void ExpectSlider(int id, int minimum, int maximum, int position, bool enabled) {
    const Control& c = page.Get(id);
    EXPECT_EQ(c.minimum, minimum) << id;
    EXPECT_EQ(c.maximum, maximum) << id;
    EXPECT_EQ(c.position, position) << id;
    EXPECT_EQ(c.enabled, enabled) << id;
  }
  void ExpectTimeInput(bool enabled) {
    EXPECT_EQ(page.IsEnabled(P::kTimeEdit), enabled);
    EXPECT_EQ(page.IsEnabled(P::kUnitList), enabled);
  }
  // UserClick toggles a box, so clicking one that is already ticked would clear it. Asking first
  // makes a repeated Tick harmless, which the loop in PwmModesClearForceCompare relies on.
  void Tick(int id) {
    if (!page.IsChecked(id)) page.UserClick(id);
  }

  // Must stay declared above page: members are constructed in declaration order, and page takes
  // the prompter in its initializer.
  test::RecordingPrompter prompter;
  Timer1Page page{prompter};
};

using Bytes8 = std::vector<std::string>;
// Builds the expected value for Registers, one high and low pair per register, so a 16-bit value
// reads across: 0x01F3 is written as 0x01, 0xF3.
Bytes8 Regs(const char* t1h, const char* t1l, const char* ah, const char* al, const char* bh,
            const char* bl, const char* ih, const char* il) {
  return {t1h, t1l, ah, al, bh, bl, ih, il};
}

// Builds its own page instead of using the fixture, whose constructor has already announced a
// crystal and would hide the state before it.
TEST(Timer1PageFresh, StoppedTimerBeforeAndAfterTheCrystal) {
  test::RecordingPrompter prompter;
  Timer1Page page{prompter};
  page.Create();
  // The first pass checks the page as Create leaves it, the second after the crystal arrives at
  // the end of the loop body. With no clock selected, the crystal must change nothing that is
  // shown or stored.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(page.Text(P::kInfoBox), "\r0 HZ,定时器没工作");
    EXPECT_EQ(page.Text(P::kResultLine), "定时器停止工作");
    EXPECT_EQ(page.Text(P::kDutyBox), "定时器停止工作");
    EXPECT_EQ(page.Text(P::kTimeEdit), "1");
    EXPECT_EQ(page.SelectedText(P::kUnitList), "us");
    EXPECT_EQ(page.SelectedText(P::kOutputAList), "不与OC1A连接");
    EXPECT_EQ(page.Get(P::kOutputBList).items[1], "匹配时OC1B取反");
    for (int id : {P::kTimeEdit, P::kUnitList, P::kSliderA, P::kSliderB}) {
      EXPECT_FALSE(page.IsEnabled(id)) << id;
    }
    EXPECT_EQ(page.Text(P::kTcnt1lEdit), " 0x00");
    EXPECT_EQ(page.Text(P::kIcr1hEdit), " 0xFF");
    EXPECT_EQ(page.Text(P::kFoc1aStatement), "TCCR1A|=BIT(FOC1A);");
    EXPECT_EQ(page.Text(P::kFoc1bStatement), "TCCR1A|=BIT(FOC1B);");
    EXPECT_EQ(page.GetSettings(), Timer1Settings{});
    page.OnCrystalChanged(8.0);
  }
  EXPECT_TRUE(prompter.entries.empty());
}

TEST_F(Timer1PageTest, ListsAndCaptions) {
  // The position of an item is the waveform mode number written to the registers, so the reserved
  // entry at 13 has to keep its place. Item 14, for example, gives the low mode bits 2 in TCCR1A
  // and the high bits 0x18 in TCCR1B.
  EXPECT_EQ(page.Get(P::kModeList).items,
            (std::vector<std::string>{
                "普通模式", "8位相位修正PWM", "9位相位修正PWM", "10位相位修正PWM",
                "CTC比较匹配         (TOP=OCR1A)", "8位快速PWM", "9位快速PWM", "10位快速PWM",
                "相位与频率修正PWM   (TOP=ICR1)", "相位与频率修正PWM   (TOP=OCR1A)",
                "相位修正PWM         (TOP=ICR1)", "相位修正PWM         (TOP=OCR1A)",
                "CTC比较匹配         (TOP=ICR1)", "保留,没用", "快速PWM            (TOP=ICR1)",
                "快速PWM            (TOP=OCR1A)"}));
  EXPECT_EQ(
      page.Get(P::kClockList).items,
      (std::vector<std::string>{"无时钟,定时器不工作", "1", "8", "64", "256", "1024",
                                "时钟由T1引脚输入,下降沿触发", "时钟由T1引脚输入,上升沿触发"}));
  EXPECT_EQ(page.Get(P::kUnitList).items,
            (std::vector<std::string>{"us", "ms", "s", "Hz", "KHz", "MHz"}));
  const std::pair<int, const char*> captions[] = {
      {P::kFoc1aCheck, "FOC1A(不产生匹配中断)"},
      {P::kFoc1bCheck, "FOC1B(不产生匹配中断)"},
      {P::kIcnc1Check, "ICNC1(ICP1引脚输入捕捉噪声抑制使能)[TCCR1B]"},
      {P::kIces1Check, "ICES1(ICP1引脚上升沿触发输入捕捉)[TCCR1B]"},
      {P::kTicie1Check, "TICIE1(捕捉中断使能)[TIMSK]"},
      {P::kToie1Check, "TOIE1(溢出中断使能)[TIMSK]"},
      {P::kOcie1aCheck, "OCIE1A(匹配A中断使能)[TIMSK]"},
      {P::kOcie1bCheck, "OCIE1B(匹配B中断使能)[TIMSK]"}};
  for (auto [id, caption] : captions) EXPECT_EQ(page.Get(id).text, caption) << id;
  for (int id = P::kTcnt1hEdit; id <= P::kIcr1lEdit; ++id) EXPECT_TRUE(page.Get(id).readOnly);
  EXPECT_TRUE(page.Get(P::kFoc1aStatement).readOnly);
  EXPECT_FALSE(page.Get(P::kTimeEdit).readOnly);
}

TEST_F(Timer1PageTest, OutputItemsFollowTheModeFamilyAndKeepTheIndex) {
  using Items = std::vector<std::string>;
  const Items nonPwmA{"不与OC1A连接", "匹配时OC1A取反", "匹配时OC1A清0", "匹配时OC1A置1"};
  const Items nonPwmB{"不与OC1B连接", "匹配时OC1B取反", "匹配时OC1B清0", "匹配时OC1B置1"};
  // The position of an item is the two-bit compare output value. Both 0 and 1 leave the pin
  // disconnected here, so the text appears twice; dropping one would shift the two PWM choices
  // onto wrong register values.
  const Items fastA{"不与OC1A连接", "不与OC1A连接", "匹配时OC1A=0,TOP时OC1A=1",
                    "匹配时OC1A=1,TOP时OC1A=0"};
  const Items fastB{"不与OC1B连接", "不与OC1B连接", "匹配时OC1B=0,TOP时OC1B=1",
                    "匹配时OC1B=1,TOP时OC1B=0"};
  // Differs from fastA at index 1, where OC1A toggles on a match. The table pairs it with fastB,
  // because channel B has no such choice in modes 14 and 15.
  const Items fastVariableA{"不与OC1A连接", "匹配时OC1A取反", "匹配时OC1A=0,TOP时OC1A=1",
                            "匹配时OC1A=1,TOP时OC1A=0"};
  const Items phaseA{"不与OC1A连接", "不与OC1A连接", "升序匹配时OC1A=0,降序匹配时OC1A=1",
                     "升序匹配时OC1A=1,降序匹配时OC1A=0"};
  const Items phaseB{"不与OC1B连接", "不与OC1B连接", "升序匹配时OC1B=0,降序匹配时OC1B=1",
                     "升序匹配时OC1B=1,降序匹配时OC1B=0"};
  const Items pfcA{"不与OC1A连接", "匹配时取反(无论升序还是降序)",
                   "升序匹配时OC1A=0,降序匹配时OC1A=1", "升序匹配时OC1A=1,降序匹配时OC1A=0"};
  // Indexed by mode number. The reserved mode 13 shares the non-PWM texts, and mode 9 is the one
  // entry using pfcA.
  const std::pair<const Items*, const Items*> byMode[16] = {
      {&nonPwmA, &nonPwmB},    {&phaseA, &phaseB},   {&phaseA, &phaseB},
      {&phaseA, &phaseB},      {&nonPwmA, &nonPwmB}, {&fastA, &fastB},
      {&fastA, &fastB},        {&fastA, &fastB},     {&phaseA, &phaseB},
      {&pfcA, &phaseB},        {&phaseA, &phaseB},   {&phaseA, &phaseB},
      {&nonPwmA, &nonPwmB},    {&nonPwmA, &nonPwmB}, {&fastVariableA, &fastB},
      {&fastVariableA, &fastB}};
  page.UserSelect(P::kClockList, kDiv8);
  page.UserSelect(P::kOutputAList, 1);
  page.UserSelect(P::kOutputBList, 3);
  // Starts at 15 because the fresh page is already in mode 0; coming from another family makes the
  // step to 0 really replace the items.
  for (int mode : {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
    page.UserSelect(P::kModeList, mode);
    EXPECT_EQ(page.Get(P::kOutputAList).items, *byMode[mode].first) << mode;
    EXPECT_EQ(page.Get(P::kOutputBList).items, *byMode[mode].second) << mode;
    // Replacing the items must not lose or move the selection, since the index is what ends up in
    // the register bits.
    EXPECT_EQ(page.Selection(P::kOutputAList), 1) << mode;
    EXPECT_EQ(page.Selection(P::kOutputBList), 3) << mode;
  }
}

// Normal mode: the search sets TCNT1; OCR1A and OCR1B follow one below it, ICR1 is 0xFFFF.
TEST_F(Timer1PageTest, NormalModeSequence) {
  page.UserSelect(P::kClockList, kDiv8);
  EXPECT_EQ(Show(P::kInfoBox), kNormalInfo8);
  ExpectTimeInput(true);
  // The fresh page's 1 us is one step.
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 us,误差为0.000%");
  // One step before overflow is 65536 - 1 = 0xFFFF. The compare registers are expected to hold the
  // high byte less one with a low byte of 0xFF, hence 0xFEFF.
  EXPECT_EQ(Registers(),
            Regs(" 0xFF", " 0xFF", " 0xFE", " 0xFF", " 0xFE", " 0xFF", " 0xFF", " 0xFF"));
  EXPECT_EQ(Show(P::kDutyBox), "不是工作于PWM模式");
  ExpectSlider(P::kSliderA, 0, 65535, 32767, false);
  ExpectSlider(P::kSliderB, 0, 65535, 32767, false);

  page.UserSelect(P::kModeList, 0);
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(Show(P::kTimeEdit), "0.001");
  page.UserType(P::kTimeEdit, "10");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为10.000 ms,误差为0.000%");
  // 10 ms is 10000 steps of 1 us, and 65536 - 10000 = 55536 = 0xD8F0. The compare value again
  // takes the high byte less one and 0xFF, giving 0xD7FF.
  EXPECT_EQ(Registers(),
            Regs(" 0xD8", " 0xF0", " 0xD7", " 0xFF", " 0xD7", " 0xFF", " 0xFF", " 0xFF"));
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kTimeEdit), "100");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为100.000 Hz,误差为0.000%");
  page.UserSlide(P::kSliderA, 100);  // disabled: no effect
  EXPECT_EQ(page.Pos(P::kSliderA), 32767);

  page.UserClick(P::kToie1Check);
  // The order matters on the chip: each high byte goes before its low byte, because the low write
  // transfers both at once, and TCCR1B comes last because its clock bits start the timer.
  EXPECT_TRUE(FragmentHas(
      " TIMSK |= 0x04;//中断允许\r\n TCNT1H = 0xD8;\r\n TCNT1L = 0xF0;//初始值\r\n"
      " OCR1AH = 0xD7;\r\n OCR1AL = 0xFF;//匹配A值\r\n OCR1BH = 0xD7;\r\n"
      " OCR1BL = 0xFF;//匹配B值\r\n ICR1H  = 0xFF;\r\n ICR1L  = 0xFF;//输入捕捉匹配值\r\n"
      " TCCR1A = 0x00;\r\n TCCR1B = 0x02;//启动定时器\r\n"));
  // In normal mode the counter wraps to 0, so the overflow stub has to load the start value again
  // or the next interval would be 65536 steps long.
  EXPECT_TRUE(FragmentHas(" TCNT1H = 0xD8; //重装值高位\r\n TCNT1L = 0xF0; //重装值低位\r\n"));
  EXPECT_TRUE(prompter.entries.empty());
}

// Fast PWM with TOP 0xFF: no search; the sliders set OCR1A and OCR1B directly and the
// result line gives the period the mode really has.
TEST_F(Timer1PageTest, FixedTopPwmSequence) {
  // Both boxes are ticked while still in normal mode, so the later change to mode 5 can show which
  // of them it clears.
  page.UserClick(P::kFoc1aCheck);
  page.UserClick(P::kToie1Check);
  page.UserSelect(P::kClockList, kDiv1);
  page.UserSelect(P::kModeList, 5);
  EXPECT_EQ(
      Show(P::kInfoBox),
      "8位快速PWM模式:TOP值为0xFF,计到TOP时溢出置位.要想产生匹配输出,要确保匹配值小于TOP值\r\r"
      "PWM的频率为31.250 KHz,周期为32.000 us");
  ExpectTimeInput(false);
  ExpectSlider(P::kSliderA, 0, 255, 127, true);
  ExpectSlider(P::kSliderB, 0, 255, 127, true);
  // The time edit still holds 1 us although it is disabled. The error is taken relative to the
  // time produced, not the time asked for: (32 - 1) / 32 = 96.875%.
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为32.000 us,误差为96.875%");
  EXPECT_EQ(Show(P::kDutyBox), "A没输出,周期为32.000 us\rB没输出,周期为32.000 us\r");
  // Choosing a PWM mode clears FOC1A; the overflow enable ticked before stays.
  EXPECT_FALSE(page.IsChecked(P::kFoc1aCheck));
  EXPECT_TRUE(page.IsChecked(P::kToie1Check));

  page.UserSelect(P::kOutputAList, 2);
  page.UserSelect(P::kOutputBList, 3);
  page.UserSlide(P::kSliderB, 63);
  // The output is high for the compare value plus one out of 256 steps: A at 127 gives 128 / 256 =
  // 50%. B is inverted, so 63 gives (256 - 64) / 256 = 75%.
  EXPECT_EQ(
      Show(P::kDutyBox),
      "A占空比:50.000%,周期:32.000 us,高:16.000 us\rB占空比:75.000%,周期:32.000 us,高:24.000 us\r");
  EXPECT_EQ(Registers(),
            Regs(" 0x00", " 0x00", " 0x00", " 0x7F", " 0x00", " 0x3F", " 0xFF", " 0xFF"));
  std::string text = Fragment();
  // 0xB1 is 0x80 for output A item 2, 0x30 for output B item 3 and 0x01 for mode 5. 0x09 is the
  // mode's 0x08 plus clock 1.
  EXPECT_NE(text.find(" TCCR1A = 0xB1;\r\n TCCR1B = 0x09;"), std::string::npos) << text;
  EXPECT_NE(text.find("{\r\n //此模式下勿改写TCNT1,否则会改变周期\r\n}"), std::string::npos);

  // Ten bits at 1024: the period in ms, the high time in us.
  page.UserSelect(P::kClockList, kDiv1024);
  page.UserSelect(P::kModeList, 7);
  // A new range puts the sliders back to half of it, rounded down, so B has also left the 63 set
  // above and both duties read 50%.
  ExpectSlider(P::kSliderA, 0, 1023, 511, true);
  EXPECT_EQ(Show(P::kDutyBox),
            "A占空比:50.000%,周期:131.072 ms,高:65536.000 us\r"
            "B占空比:50.000%,周期:131.072 ms,高:65536.000 us\r");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为131072.000 us,误差为99.999%");
}

// CTC with TOP in OCR1A: slider A is the TOP, slider B shifts the phase of OC1B.
TEST_F(Timer1PageTest, CtcOcr1aSequence) {
  page.UserSelect(P::kClockList, kDiv8);
  page.UserSelect(P::kModeList, 4);
  // The pin toggles once per pass, so a period is 2 x (TOP + 1) steps of 1 us: 2 us at TOP 0 and
  // 131.072 ms at TOP 65535.
  EXPECT_EQ(
      Show(P::kInfoBox),
      "CTC模式:TOP值为OCR1A,当TOP=MAX时才会引起溢出置位.否则不可能溢出,由于此模式不具有双缓冲,"
      "因此更新其值时要小心,此时B可作移相用\rCTC产生的频率范围为7.629 Hz ~ 500.000 KHz\r     "
      "时间间隔范围为2.000 us ~ 131.072 ms");
  ExpectTimeInput(true);
  // 1 us is shorter than the fastest toggle: TOP 0.
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为2.000 us,误差为50.000%");
  EXPECT_EQ(Show(P::kDutyBox), "A被用来作TOP值了\rB信号的相移角为0.0度\r");

  page.UserSelect(P::kUnitList, kMs);
  page.UserType(P::kTimeEdit, "1");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 ms,误差为0.000%");
  // 1 ms is two passes of 500 steps, so TOP is 499 = 0x01F3. Slider B starts at half of it, 249 =
  // 0xF9.
  EXPECT_EQ(Registers(),
            Regs(" 0x00", " 0x00", " 0x01", " 0xF3", " 0x00", " 0xF9", " 0xFF", " 0xFF"));
  ExpectSlider(P::kSliderB, 0, 499, 249, true);
  EXPECT_FALSE(page.IsEnabled(P::kSliderA));
  // The angle is (TOP - B) / (TOP + 1) x 180: (499 - 249) / 500 gives 90 degrees, and B at 99
  // gives 400 / 500, which is 144 degrees.
  EXPECT_EQ(Show(P::kDutyBox), "A被用来作TOP值了\rB信号的相移角为90.000度\r");

  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kTimeEdit), "1");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为1.000 KHz,误差为0.000%");
  page.UserSlide(P::kSliderB, 99);
  EXPECT_EQ(Show(P::kDutyBox), "A被用来作TOP值了\rB信号的相移角为144.000度\r");
  EXPECT_EQ(Show(P::kOcr1blEdit), " 0x63");
  // Moving slider B must leave the TOP in OCR1A alone, or the frequency would change along with
  // the phase.
  EXPECT_EQ(Show(P::kOcr1alEdit), " 0xF3");
  EXPECT_NE(Fragment().find(" TCCR1A = 0x00;\r\n TCCR1B = 0x0A;"), std::string::npos);
}

// CTC with TOP in ICR1: both sliders shift their outputs' phases.
TEST_F(Timer1PageTest, CtcIcr1Sequence) {
  page.UserSelect(P::kClockList, kDiv64);
  page.UserSelect(P::kModeList, 12);
  page.UserSelect(P::kUnitList, kHz);
  page.UserType(P::kTimeEdit, "100");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为100.000 Hz,误差为0.000%");
  // A step is 8 us, so 10 ms is 1250 steps or two passes of 625, and TOP is 624 = 0x0270. Both
  // compare values start at 312 = 0x0138.
  EXPECT_EQ(Registers(),
            Regs(" 0x00", " 0x00", " 0x01", " 0x38", " 0x01", " 0x38", " 0x02", " 0x70"));
  ExpectSlider(P::kSliderA, 0, 624, 312, true);
  ExpectSlider(P::kSliderB, 0, 624, 312, true);
  EXPECT_EQ(Show(P::kDutyBox), "A信号的相移角为89.856度\rB信号的相移角为89.856度\r");
  page.UserSelect(P::kUnitList, kMs);
  EXPECT_EQ(Show(P::kTimeEdit), "10");
  page.UserSlide(P::kSliderA, 624);
  page.UserSlide(P::kSliderB, 0);
  // The two ends of the range: a match at TOP has no shift, while a match at 0 gives 624 / 625 x
  // 180 = 179.712 degrees, just short of half a period.
  EXPECT_EQ(Show(P::kDutyBox), "A信号的相移角为0.0度\rB信号的相移角为179.712度\r");
  EXPECT_EQ(Registers(),
            Regs(" 0x00", " 0x00", " 0x02", " 0x70", " 0x00", " 0x00", " 0x02", " 0x70"));
  EXPECT_NE(Fragment().find(" TCCR1A = 0x00;\r\n TCCR1B = 0x1B;"), std::string::npos);
}

// Fast PWM with TOP in ICR1: the search sets ICR1 and both sliders range over it.
TEST_F(Timer1PageTest, PwmIcr1Sequence) {
  page.UserSelect(P::kClockList, kDiv1);
  page.UserSelect(P::kModeList, 14);
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为1.000 us,误差为0.000%");
  // Fast PWM counts up once per period, so there is no factor of two: 1 us is 8 steps of 0.125 us
  // and TOP is 7.
  EXPECT_EQ(Show(P::kIcr1lEdit), " 0x07");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kTimeEdit), "1000");
  page.UserType(P::kTimeEdit, "20");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为20.000 KHz,误差为0.000%");
  ExpectSlider(P::kSliderA, 0, 399, 199, true);
  ExpectSlider(P::kSliderB, 0, 399, 199, true);
  // 20 KHz is 50 us or 400 steps, so TOP is 399 = 0x018F and both compare values start at 199 =
  // 0xC7.
  EXPECT_EQ(Registers(),
            Regs(" 0x00", " 0x00", " 0x00", " 0xC7", " 0x00", " 0xC7", " 0x01", " 0x8F"));
  page.UserSelect(P::kOutputAList, 2);
  EXPECT_EQ(Show(P::kDutyBox),
            "A占空比:50.000%,周期:50.000 us,高:25.000 us\rB没输出,周期为50.000 us\r");
  page.UserSlide(P::kSliderA, 99);
  // (99 + 1) / 400 is 25% of 50 us. B has no output selected, so its line gives the period without
  // a duty.
  EXPECT_EQ(Show(P::kDutyBox),
            "A占空比:25.000%,周期:50.000 us,高:12.500 us\rB没输出,周期为50.000 us\r");
  EXPECT_EQ(Show(P::kOcr1alEdit), " 0x63");
  EXPECT_NE(Fragment().find(" TCCR1A = 0x82;\r\n TCCR1B = 0x19;"), std::string::npos);
}

// Fast PWM with TOP in OCR1A, then phase correct with TOP in ICR1.
TEST_F(Timer1PageTest, PwmOcr1aAndPhaseCorrectSequence) {
  page.OnCrystalChanged(16.0);
  page.UserSelect(P::kClockList, kDiv8);
  page.UserSelect(P::kModeList, 15);
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kTimeEdit), "1000000");
  page.UserType(P::kTimeEdit, "50");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为50.000 Hz,误差为0.000%");
  EXPECT_FALSE(page.IsEnabled(P::kSliderA));
  ExpectSlider(P::kSliderB, 0, 39999, 19999, true);
  // A step is 0.5 us and 20 ms takes 40000 of them, so the TOP in OCR1A is 39999 = 0x9C3F. B
  // starts at 19999 = 0x4E1F.
  EXPECT_EQ(Registers(),
            Regs(" 0x00", " 0x00", " 0x9C", " 0x3F", " 0x4E", " 0x1F", " 0xFF", " 0xFF"));
  page.UserSelect(P::kOutputBList, 2);
  EXPECT_EQ(Show(P::kDutyBox),
            "A被用来作TOP值了\rB占空比:50.000%,周期:20.000 ms,高:10000.000 us\r");
  EXPECT_NE(Fragment().find(" TCCR1A = 0x23;\r\n TCCR1B = 0x1A;"), std::string::npos);

  // 2 x 20000 steps of 0.5 us make 20 ms: TOP 20000 in ICR1.
  page.UserSelect(P::kModeList, 10);
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近频率为50.000 Hz,误差为0.000%");
  EXPECT_EQ(Show(P::kIcr1hEdit), " 0x4E");
  EXPECT_EQ(Show(P::kIcr1lEdit), " 0x20");
  // The counter runs up and down, so TOP is the step count halved, without the one subtracted in
  // fast PWM. The duty below likewise has no plus one: 5000 / 20000 = 25%.
  ExpectSlider(P::kSliderA, 0, 20000, 10000, true);
  page.UserSlide(P::kSliderB, 5000);
  EXPECT_EQ(Show(P::kDutyBox),
            "A没输出,周期为20.000 ms\rB占空比:25.000%,周期:20.000 ms,高:5000.000 us\r");
}

TEST_F(Timer1PageTest, ReservedModeHasNoFigure) {
  page.UserSelect(P::kClockList, kDiv8);
  page.UserSelect(P::kModeList, 13);
  EXPECT_EQ(Show(P::kResultLine), "本模式保留,不做使用");
  EXPECT_EQ(Show(P::kDutyBox), "不是工作于PWM模式");
  ExpectTimeInput(false);
  EXPECT_FALSE(page.IsEnabled(P::kSliderA));
  EXPECT_FALSE(page.IsEnabled(P::kSliderB));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: the
  // reserved notice comes first and the clock figure still follows it.
  EXPECT_EQ(Show(P::kInfoBox).rfind("本模式保留,不做使用\r\r时钟频率为1000.000 KHz", 0), 0u);
}

// The force-compare bits exist for the non-PWM modes only.
TEST_F(Timer1PageTest, PwmModesClearForceCompare) {
  page.UserSelect(P::kClockList, kDiv8);
  for (int mode = 0; mode < 16; ++mode) {
    // Returns to normal mode first, because the ticks have to be made where they are kept. They
    // may still be set from the previous round, hence Tick and not a click.
    page.UserSelect(P::kModeList, 0);
    Tick(P::kFoc1aCheck);
    Tick(P::kFoc1bCheck);
    page.UserSelect(P::kModeList, mode);
    // Modes 0, 4 and 12 are the non-PWM ones; the reserved mode 13 is treated like them and keeps
    // the ticks.
    bool kept = mode == 0 || mode == 4 || mode == 12 || mode == 13;
    EXPECT_EQ(page.IsChecked(P::kFoc1aCheck), kept) << mode;
    EXPECT_EQ(page.IsChecked(P::kFoc1bCheck), kept) << mode;
    EXPECT_EQ(page.GetSettings().foc1a, kept ? 1 : 0) << mode;
  }
}

// A tick made since the last reading of the controls survives a mode change.
TEST_F(Timer1PageTest, ModeChangeKeepsNewTicks) {
  page.UserSelect(P::kClockList, kDiv8);
  page.UserClick(P::kToie1Check);
  page.UserClick(P::kTicie1Check);
  page.UserSelect(P::kModeList, 14);
  EXPECT_TRUE(page.IsChecked(P::kToie1Check));
  EXPECT_TRUE(page.IsChecked(P::kTicie1Check));
  EXPECT_TRUE(FragmentHas("timer1_ovf_isr"));
  EXPECT_TRUE(FragmentHas("timer1_capt_isr"));
  EXPECT_TRUE(FragmentHas(" TIMSK |= 0x24;"));
}

TEST_F(Timer1PageTest, ClockFromThePin) {
  page.UserSelect(P::kModeList, 14);
  page.UserSelect(P::kClockList, kPinFalling);
  EXPECT_EQ(Show(P::kInfoBox), "\r由T1引脚输入的频率决定");
  EXPECT_EQ(Show(P::kResultLine), "定时器的频率不确定,因此无法计算");
  EXPECT_EQ(Show(P::kDutyBox), "定时器的频率不确定");
  for (int id : {P::kTimeEdit, P::kUnitList, P::kSliderA, P::kSliderB}) {
    EXPECT_FALSE(page.IsEnabled(id)) << id;
  }
  // The mode change keeps the pin's information text.
  page.UserSelect(P::kModeList, 4);
  // The pin's frequency is unknown in every mode, so the usual CTC range text must not replace
  // this one.
  EXPECT_EQ(Show(P::kInfoBox), "\r由T1引脚输入的频率决定");
  page.UserSelect(P::kClockList, kDiv64);
  ExpectTimeInput(true);
  // The controls come back according to the mode picked while the pin was the clock: in mode 4
  // OCR1A holds TOP, so slider B is usable and slider A is not.
  EXPECT_TRUE(page.IsEnabled(P::kSliderB));
  EXPECT_FALSE(page.IsEnabled(P::kSliderA));
  page.UserSelect(P::kModeList, 5);
  ExpectTimeInput(false);
  page.UserSelect(P::kClockList, kPinRising);
  // 0x0F is 0x08 from mode 5 plus clock 7. An unknown frequency blocks the figures but not the
  // code.
  EXPECT_NE(Fragment().find(" TCCR1A = 0x01;\r\n TCCR1B = 0x0F;"), std::string::npos);
  page.UserSelect(P::kClockList, kNoClock);
  EXPECT_EQ(Show(P::kInfoBox), "\r0 HZ,定时器没工作");
  EXPECT_EQ(Show(P::kResultLine), "定时器停止工作");
  EXPECT_EQ(Show(P::kDutyBox), "定时器停止工作");
}

// A new crystal re-runs the whole chain.
TEST_F(Timer1PageTest, CrystalChangeRecomputes) {
  page.UserSelect(P::kClockList, kDiv8);
  page.UserSelect(P::kUnitList, kMs);
  page.UserType(P::kTimeEdit, "10");
  page.OnCrystalChanged(16.0);
  // The typed 10 ms is kept and the start value is searched again: at 2 MHz it takes 20000 steps,
  // and 65536 - 20000 = 45536 = 0xB1E0.
  EXPECT_EQ(Show(P::kTcnt1hEdit), " 0xB1");
  EXPECT_EQ(Show(P::kTcnt1lEdit), " 0xE0");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为10.000 ms,误差为0.000%");
  EXPECT_NE(Show(P::kInfoBox).find("时钟频率为2000.000 KHz"), std::string::npos);
}

// Units: a time becomes the equivalent frequency and back.
TEST_F(Timer1PageTest, UnitChangesKeepThePeriod) {
  page.UserSelect(P::kClockList, kDiv64);
  // Each step converts what the previous one left in the edit, so the order matters and the last
  // entry must return to the starting 1 us. A step is 8 us here, so the edit keeps the requested
  // period and not the nearest one the timer can reach.
  const std::pair<int, const char*> steps[] = {{kMs, "0.001"}, {kS, "1e-06"}, {kHz, "1000000"},
                                               {kKhz, "1000"}, {kMhz, "1"},   {kUs, "1"}};
  for (auto [unit, shown] : steps) {
    page.UserSelect(P::kUnitList, unit);
    EXPECT_EQ(Show(P::kTimeEdit), shown) << unit;
  }
  page.UserType(P::kTimeEdit, "2504");  // 313 steps of 8 us
  page.UserSelect(P::kUnitList, kS);
  // The edit keeps all the digits, while the result line rounds to three decimals and shows 0.003
  // s. The error is still zero because 313 steps of 8 us are exactly 2504 us.
  EXPECT_EQ(Show(P::kTimeEdit), "0.002504");
  EXPECT_EQ(Show(P::kResultLine), "产生的最接近时间为0.003 s,误差为0.000%");
  EXPECT_EQ(page.GetSettings().unit, kS);
}

}  // namespace
}  // namespace megainit
