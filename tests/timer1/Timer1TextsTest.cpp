// The duty and phase texts of Timer1's compare outputs, checked against the time the
// pin is high (or the steps between the toggles) on the chip.
#include "peripherals/timer1/Timer1Texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace megainit::timer1 {
namespace {

struct DutyCase {
  const char* name;
  char channel;
  int mode, action, position, maximum;
  double periodUs;
  const char* text;
};

const std::vector<DutyCase> kDuties{
    // Fast PWM: OCR + 1 of TOP + 1 steps high, TOP - OCR when inverting.
    {"FastHalf", 'A', 5, 2, 127, 255, 32, "A占空比:50.000%,周期:32.000 us,高:16.000 us\r"},
    {"FastInverting", 'B', 5, 3, 63, 255, 32, "B占空比:75.000%,周期:32.000 us,高:24.000 us\r"},
    {"FastInvertingAtTopStaysLow", 'A', 14, 3, 399, 399, 50,
     "A占空比:0.000%,周期:50.000 us,高:0.000 us\r"},
    {"FastAtTopStaysHigh", 'B', 15, 2, 399, 399, 50,
     "B占空比:100.000%,周期:50.000 us,高:50.000 us\r"},
    {"FastInvertingAtBottom", 'A', 5, 3, 0, 255, 32,
     "A占空比:99.609%,周期:32.000 us,高:31.875 us\r"},
    // Phase correct PWM: 2 x OCR of 2 x TOP steps.
    {"PhaseCorrect", 'A', 1, 2, 51, 255, 63.75, "A占空比:20.000%,周期:63.750 us,高:12.750 us\r"},
    {"PhaseCorrectInverting", 'B', 10, 3, 100, 400, 1000,
     "B占空比:75.000%,周期:1000.000 us,高:750.000 us\r"},
    {"PhaseCorrectZero", 'A', 8, 2, 0, 400, 100, "A占空比:0.000%,周期:100.000 us,高:0.000 us\r"},
    // The period's unit: strictly above 1 ms in ms, strictly above 1 s in s.
    {"Milliseconds", 'A', 10, 2, 100, 400, 2000, "A占空比:25.000%,周期:2.000 ms,高:500.000 us\r"},
    {"Seconds", 'B', 14, 2, 99, 399, 2000000, "B占空比:25.000%,周期:2.000 s,高:500.000 ms\r"},
    {"ExactlyOneSecond", 'A', 10, 2, 200, 400, 1000000,
     "A占空比:50.000%,周期:1000.000 ms,高:500000.000 us\r"},
    // Outputs that drive no pin.
    {"Off", 'A', 5, 0, 10, 255, 32, "A没输出,周期为32.000 us\r"},
    {"ToggleIsNoPwm", 'B', 14, 1, 10, 255, 1500, "B没输出,周期为1.500 ms\r"},
    {"OffSeconds", 'A', 7, 0, 10, 1023, 3000000, "A没输出,周期为3.000 s\r"},
    {"NoSelection", 'B', 1, -1, 10, 255, 1000, "B没输出,周期为1000.000 us\r"},
    // A slider without a range (only a hand-edited file gives one).
    {"NoRange", 'A', 10, 2, 0, 0, 100, "A的计数范围为0,无法计算占空比\r"},
};

class Timer1Duty : public testing::TestWithParam<DutyCase> {};

TEST_P(Timer1Duty, Text) {
  const DutyCase& c = GetParam();
  EXPECT_EQ(DutyText(c.channel, c.mode, c.action, c.position, c.maximum, c.periodUs), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, Timer1Duty, testing::ValuesIn(kDuties),
                         [](const auto& info) { return std::string(info.param.name); });

// The output toggles position + 1 steps after the TOP match; half a period is TOP + 1
// steps, so the shift is 180 x (TOP - position) / (TOP + 1) degrees.
TEST(Timer1PhaseShift, AgainstTheTopMatch) {
  EXPECT_EQ(PhaseShiftText('A', 49, 99), "A信号的相移角为90.000度\r");
  EXPECT_EQ(PhaseShiftText('B', 249, 499), "B信号的相移角为90.000度\r");
  EXPECT_EQ(PhaseShiftText('A', 99, 99), "A信号的相移角为0.0度\r");
  EXPECT_EQ(PhaseShiftText('B', 98, 99), "B信号的相移角为1.800度\r");
  // A match at BOTTOM comes one step after the TOP match, not with it.
  EXPECT_EQ(PhaseShiftText('B', 0, 99), "B信号的相移角为178.200度\r");
  EXPECT_EQ(PhaseShiftText('A', 0, 0), "A信号的相移角为0.0度\r");
  EXPECT_EQ(PhaseShiftText('B', 3, -1), "B信号的相移角为0.0度\r");
}

}  // namespace
}  // namespace megainit::timer1
