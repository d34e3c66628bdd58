// The ADC clock message at its bounds, and the crystal in Hz.
#include "peripherals/adc/AdcClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace megainit {
namespace {

std::string InRange(int khz, int us, const char* sampling) {
  return "ADC时钟频率为" + std::to_string(khz) + " KHz,转换时间为" + std::to_string(us) +
         " us,采样频率为" + sampling + " KHz";
}
std::string OutOfRange(int khz, int us, const char* sampling) {
  return "ADC时钟频率为" + std::to_string(khz) + " KHz,转换时间为" + std::to_string(us) +
         " us不合理,采样频率为" + sampling + " KHz,转换精度可能不高";
}

TEST(AdcClockTest, MessageAtTheBoundsOfTheRange) {
  struct Case {
    int crystalHz;
    int prescaler;  // index: division by 2^(index + 1)
    std::string expected;
  } cases[] = {
      {8000000, 5, InRange(125, 104, "9.615")},   {8000000, 0, OutOfRange(4000, 3, "307.692")},
      {1000000, 3, InRange(62, 208, "4.808")},    {1000000, 4, OutOfRange(31, 416, "2.404")},
      {100000, 0, InRange(50, 260, "3.846")},      // exactly 50000 Hz
      {99999, 0, OutOfRange(49, 260, "3.846")},    // 49999 Hz
      {400000, 0, InRange(200, 65, "15.385")},     // exactly 200000 Hz
      {400002, 0, OutOfRange(200, 64, "15.385")},  // 200001 Hz
      {16000000, 6, InRange(125, 104, "9.615")},   // 128
      {14745600, 6, InRange(115, 112, "8.862")},  {3, 0, OutOfRange(0, 13000000, "0.000")},  // 1 Hz
      {2, 0, OutOfRange(0, 13000000, "0.000")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdcClockMessage(c.crystalHz, c.prescaler), c.expected)
        << c.crystalHz << " / " << c.prescaler;
  }
}

// No clock at all is said so, instead of dividing by it.
TEST(AdcClockTest, NoClock) {
  for (int hz : {0, 1, 127, -5}) {
    EXPECT_EQ(AdcClockMessage(hz, 6), kNoAdcClockText) << hz;
  }
  EXPECT_EQ(AdcClockMessage(1, 0), kNoAdcClockText);
}

// The factor adc_init writes, also for an index no item stands for.
TEST(AdcClockTest, DivisionFactor) {
  const int expected[] = {2, 4, 8, 16, 32, 64, 128};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(AdcDivisionFactor(i), expected[i]) << i;
  for (int i : {-1, 7, 100}) EXPECT_EQ(AdcDivisionFactor(i), 2) << i;
}

TEST(AdcClockTest, CrystalInWholeHertz) {
  struct Case {
    double mhz;
    int hz;
  } cases[] = {{1.8432, 1843200},
               {14.7456, 14745600},
               {10.0, 10000000},
               {0.0000015, 1},
               {1e6, std::numeric_limits<int>::max()},
               {-8.0, 0},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(CrystalHz(c.mhz), c.hz) << c.mhz;
}

}  // namespace
}  // namespace megainit
