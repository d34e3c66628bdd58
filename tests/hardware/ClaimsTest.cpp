// The page texts the suite reads its claims from: which forms it takes, and the value and
// precision it reads. A text it misreads would skip a check or make one wrongly.
#include "hardware/Claims.h"

#include <gtest/gtest.h>

namespace megainit::test {
namespace {

TEST(Claims, ResultLinesGiveThePeriodAndItsPrecision) {
  struct Case {
    const char* text;
    double seconds;    // 0: not a result line
    double tolerance;  // relative
  } cases[] = {
      {"产生的最接近时间为1.000 ms,误差0.000%", 1e-3, 5e-4},
      {"产生的最接近时间为32640.000 us,误差0.184%", 32640e-6, 0.0005 / 32640},
      {"产生的最接近时间为2.500 s,误差为0.000%", 2.5, 0.0005 / 2.5},  // Timer1's form
      // A rate's half unit, taken on its lower side: 0.013 KHz is 74.07 to 80 ms.
      {"产生的最接近频率为992.063 Hz,误差0.800%", 1 / 992.063, 0.0005 / 992.0625},
      {"产生的最接近频率为10.000 KHz,误差为0.000%", 1e-4, 0.0005 / 9.9995},
      {"产生的最接近频率为0.013 KHz,误差39.315%", 1 / 13.0, 0.0005 / 0.0125},
      {"产生的最接近时间为5.000 Hz,误差0.000%", 0, 0},  // a time in a rate unit
      {"超出范围", 0, 0},
      {"定时器工作于PWM模式", 0, 0},
      {"产生的最接近时间为0.000 us,误差100.000%", 0, 0},  // nothing to time
  };
  for (const Case& c : cases) {
    std::optional<ShownFigure> shown = ParseResultLine(c.text);
    if (c.seconds == 0) {
      EXPECT_FALSE(shown.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(shown.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(shown->value, c.seconds) << c.text;
    EXPECT_NEAR(shown->tolerance, c.tolerance, c.tolerance * 1e-9) << c.text;
  }
}

TEST(Claims, DutyLinesAndPwmBoxes) {
  auto duty = ParseDutyLine("50.00%,高电平时间1024.00 us,周期2048.00 us");
  ASSERT_TRUE(duty.has_value());
  EXPECT_DOUBLE_EQ(duty->first.value, 1024e-6);
  EXPECT_DOUBLE_EQ(duty->second.value, 2048e-6);
  EXPECT_FALSE(ParseDutyLine("没有配置OC0输出允许,即没有PWM输出").has_value());
  auto box = ParsePwmBox("\rPWM 的频率为\r31.250 KHz");
  ASSERT_TRUE(box.has_value());
  EXPECT_DOUBLE_EQ(box->value, 1 / 31250.0);
  EXPECT_FALSE(ParsePwmBox("\rPWM 频率不确定").has_value());
}

// A truncated figure stands for the interval up to the next unit: "62 KHz" is 62000 to
// 63000 Hz, read as its middle with half a unit either way.
TEST(Claims, NumbersRoundedOrCutDown) {
  auto rounded = ShownNumber("SPI时钟频率为250.0 KHz", "频率为([0-9.]+) KHz", 1000);
  ASSERT_TRUE(rounded.has_value());
  EXPECT_DOUBLE_EQ(rounded->value, 250000);
  EXPECT_DOUBLE_EQ(rounded->tolerance, 0.05 / 250);
  auto cut =
      ShownNumber("ADC时钟频率为62 KHz,转换时间为208 us", "时钟频率为([0-9]+) KHz", 1000, true);
  ASSERT_TRUE(cut.has_value());
  EXPECT_DOUBLE_EQ(cut->value, 62500);
  EXPECT_DOUBLE_EQ(cut->value * cut->tolerance, 500);
  EXPECT_FALSE(ShownNumber("SPI时钟频率", "频率为([0-9.]+) KHz", 1000).has_value());
}

}  // namespace
}  // namespace megainit::test
