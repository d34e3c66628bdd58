#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/Format.h"
#include "peripherals/timer8/TimeUnit.h"

namespace megainit {
namespace {

struct Conversion {
  double value;
  int from;
  int to;
  const char* shown;  // as the time edit shows the result
};

// A time becomes the equivalent frequency and back: the period stays the same.
const std::vector<Conversion> kConversions{
    {1, kUnitMs, kUnitHz, "1000"},
    {1000, kUnitHz, kUnitUs, "1000"},
    {1000, kUnitUs, kUnitMs, "1"},
    {2.5, kUnitMs, kUnitUs, "2500"},
    {8, kUnitUs, kUnitKhz, "125"},
    {125, kUnitKhz, kUnitMhz, "0.125"},
    {4, kUnitMhz, kUnitUs, "0.25"},
    {3, kUnitUs, kUnitHz, "333333.333333333"},
    {7, kUnitHz, kUnitHz, "7"},  // through us and back, shown as it was
    {32.7, kUnitMs, kUnitMs, "32.7"},
    {-5, kUnitUs, kUnitHz, "-200000"},
    // An index outside the list skips its half of the conversion: the value is taken
    // as microseconds, or left in microseconds.
    {42, 5, kUnitUs, "42"},
    {42, 5, kUnitMs, "0.042"},
    {42, kUnitUs, -1, "42"},
    {42, kUnitMs, 7, "42000"},
    {42, kUnitHz, 7, "23809.5238095238"},
    // 0 has no frequency equivalent: it stays 0 instead of becoming "inf".
    {0, kUnitUs, kUnitHz, "0"},
    {0, kUnitKhz, kUnitMs, "0"},
    {0, kUnitUs, kUnitMs, "0"},
    // Overflows become 0 as well.
    {1e-310, kUnitHz, kUnitUs, "0"},
    {std::numeric_limits<double>::max(), kUnitMs, kUnitUs, "0"},
};

TEST(TimeUnit, ConvertsByWayOfMicroseconds) {
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(testing::Message() << c.value << " from " << c.from << " to " << c.to);
    EXPECT_EQ(FormatEditNumber(ConvertTimeValue(c.value, c.from, c.to)), c.shown);
  }
}

TEST(TimeUnit, TruncatesHzTowardZeroWithinThirtyTwoBits) {
  EXPECT_EQ(TruncateToHz(8.0 * 1000000), 8000000);
  EXPECT_EQ(TruncateToHz(11.0592 * 1000000), 11059200);
  EXPECT_EQ(TruncateToHz(32767.9), 32767);
  EXPECT_EQ(TruncateToHz(0.5), 0);
  EXPECT_EQ(TruncateToHz(-0.5), 0);
  EXPECT_EQ(TruncateToHz(-3.9), -3);
  EXPECT_EQ(TruncateToHz(1e12), 2147483647);
  EXPECT_EQ(TruncateToHz(-1e12), -2147483647 - 1);
  EXPECT_EQ(TruncateToHz(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace megainit
