#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "peripherals/timer8/CountSearch.h"
#include "peripherals/timer8/TimeUnit.h"

namespace megainit {
namespace {

using Outcome = CountSearch::Outcome;

struct Case {
  const char* name;
  int x;
  int divider;
  bool ctc;
  int unit;
  double value;
  int n;
  const char* line;
};

// One count lasts N x 1000000 / X us; in CTC mode two matches make one period.
const std::vector<Case> kFound{
    // 8 MHz, /64: tau = 8 us. 1 ms lies exactly on 125 counts.
    {"ExactlyOnCounts", 8000000, 64, false, kUnitMs, 1, 124,
     "产生的最接近时间为1.000 ms,误差0.000%"},
    {"ExactlyOnCountsUs", 8000000, 64, false, kUnitUs, 1000, 124,
     "产生的最接近时间为1000.000 us,误差0.000%"},
    // Half-way between 125 and 126 counts: the longer interval wins.
    {"TimeTieGoesLonger", 8000000, 64, false, kUnitUs, 1004, 125,
     "产生的最接近时间为1008.000 us,误差0.397%"},
    {"JustBelowTimeTie", 8000000, 64, false, kUnitUs, 1003.9, 124,
     "产生的最接近时间为1000.000 us,误差0.390%"},
    // Shorter than one count, and nearer to one count than to two: n = 0.
    {"BelowOneCount", 8000000, 64, false, kUnitUs, 5, 0, "产生的最接近时间为8.000 us,误差37.500%"},
    {"NearerOneCount", 8000000, 64, false, kUnitUs, 9, 0, "产生的最接近时间为8.000 us,误差12.500%"},
    // 256 counts and beyond: n = 255.
    {"ExactlyFullRange", 8000000, 64, false, kUnitUs, 2048, 255,
     "产生的最接近时间为2048.000 us,误差0.000%"},
    {"NearerFullRange", 8000000, 64, false, kUnitUs, 2044.8, 255,
     "产生的最接近时间为2048.000 us,误差0.156%"},
    {"NearerTo255Counts", 8000000, 1024, false, kUnitMs, 32.7, 254,
     "产生的最接近时间为32.640 ms,误差0.184%"},
    {"NearerTo255CountsUs", 8000000, 1024, false, kUnitUs, 32700, 254,
     "产生的最接近时间为32640.000 us,误差0.184%"},
    {"BeyondFullRange", 8000000, 1024, false, kUnitMs, 40, 255,
     "产生的最接近时间为32.768 ms,误差22.070%"},
    {"OddCrystal", 11059200, 1024, false, kUnitMs, 10, 107,
     "产生的最接近时间为10.000 ms,误差0.000%"},
    // Frequencies: rho = X / (N x 1000000) counts per us, halved in CTC mode.
    {"CtcLowerFrequencyNearer", 8000000, 64, true, kUnitHz, 1000, 62,
     "产生的最接近频率为992.063 Hz,误差0.800%"},
    {"CtcExactKhz", 8000000, 8, true, kUnitKhz, 10, 49, "产生的最接近频率为10.000 KHz,误差0.000%"},
    {"AboveCountRate", 8000000, 8, false, kUnitMhz, 5, 0,
     "产生的最接近频率为1.000 MHz,误差400.000%"},
    {"BelowLowestFrequency", 8000000, 8, false, kUnitHz, 1, 255,
     "产生的最接近频率为3906.250 Hz,误差99.974%"},
    // Half-way between rho / 1 and rho / 2: the lower frequency wins.
    {"FrequencyTieGoesLower", 8000000, 8, false, kUnitMhz, 0.75, 1,
     "产生的最接近频率为0.500 MHz,误差50.000%"},
    {"JustAboveFrequencyTie", 8000000, 8, false, kUnitMhz, 0.76, 0,
     "产生的最接近频率为1.000 MHz,误差24.000%"},
    {"CtcFrequencyTie", 8000000, 8, true, kUnitMhz, 0.375, 1,
     "产生的最接近频率为0.250 MHz,误差50.000%"},
    // Timer2 running from a 32.768 kHz watch crystal on TOSC1.
    {"WatchCrystalOneSecond", 32768, 128, false, kUnitMs, 1000, 255,
     "产生的最接近时间为1000.000 ms,误差0.000%"},
    {"WatchCrystal1024", 32768, 1024, false, kUnitMs, 1000, 31,
     "产生的最接近时间为1000.000 ms,误差0.000%"},
    {"Timer2Prescaler32", 8000000, 32, false, kUnitUs, 100, 24,
     "产生的最接近时间为100.000 us,误差0.000%"},
    {"Timer2CtcKhz", 8000000, 32, true, kUnitKhz, 1, 124, "产生的最接近频率为1.000 KHz,误差0.000%"},
    // A vanishing frequency is simply far below the lowest one.
    {"TinyFrequency", 8000000, 8, false, kUnitHz, 1e-300, 255,
     "产生的最接近频率为3906.250 Hz,误差100.000%"},
};

class CountSearchFound : public testing::TestWithParam<Case> {};

TEST_P(CountSearchFound, NearestCountAndLine) {
  const Case& c = GetParam();
  CountSearch s = SearchNearestCount(c.x, c.divider, c.ctc, c.unit, c.value);
  EXPECT_EQ(s.outcome, Outcome::kFound);
  EXPECT_EQ(s.n, c.n);
  EXPECT_EQ(s.line, c.line);
}

INSTANTIATE_TEST_SUITE_P(Table, CountSearchFound, testing::ValuesIn(kFound),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing to search: the result line says so in plain words, never "inf" or "nan".
TEST(CountSearch, ValuesWithoutANearestCountAreOutOfRange) {
  const double huge = std::numeric_limits<double>::max();
  struct Bad {
    int x;
    int unit;
    double value;
  };
  for (Bad bad :
       {Bad{1000000, kUnitUs, 0}, Bad{1000000, kUnitUs, -5}, Bad{1000000, kUnitMs, -0.5},
        Bad{1000000, kUnitHz, -1000}, Bad{1000000, kUnitKhz, 0}, Bad{1000000, kUnitMhz, -1e-9},
        // Too large to compute: the time in us, or the error, overflows.
        Bad{1000000, kUnitMs, huge}, Bad{1000000, kUnitMhz, huge},
        Bad{2147483647, kUnitUs, huge}}) {
    SCOPED_TRACE(testing::Message() << "unit " << bad.unit << " value " << bad.value);
    CountSearch s = SearchNearestCount(bad.x, 1, false, bad.unit, bad.value);
    EXPECT_EQ(s.outcome, Outcome::kOutOfRange);
    EXPECT_EQ(s.line, "超出范围");
  }
}

TEST(CountSearch, NoTimerClockIsOutOfRange) {
  for (int x : {0, -32768}) {
    CountSearch s = SearchNearestCount(x, 8, false, kUnitUs, 100);
    EXPECT_EQ(s.outcome, Outcome::kOutOfRange) << x;
    EXPECT_EQ(s.line, "超出范围");
  }
}

TEST(CountSearch, UnitOutsideTheListIsNotSearched) {
  for (int unit : {-1, 5, 99}) {
    CountSearch s = SearchNearestCount(8000000, 64, false, unit, 1000);
    EXPECT_EQ(s.outcome, Outcome::kNoUnit) << unit;
    EXPECT_TRUE(s.line.empty());
  }
}

// Every count is reachable and each result stays within half a count of the wanted time.
TEST(CountSearch, SweepStaysInRangeAndNearest) {
  const double tau = 8;  // 8 MHz, /64
  for (double t = 0.5; t < 2200; t += 0.75) {
    CountSearch s = SearchNearestCount(8000000, 64, false, kUnitUs, t);
    ASSERT_EQ(s.outcome, Outcome::kFound) << t;
    ASSERT_GE(s.n, 0);
    ASSERT_LE(s.n, 255);
    double achieved = (s.n + 1) * tau;
    if (t >= tau && t <= 256 * tau) {
      EXPECT_LE(std::abs(achieved - t), tau / 2) << t;
    }
  }
}

}  // namespace
}  // namespace megainit
