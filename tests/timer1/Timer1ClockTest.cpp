// The Timer1 timing calculations: frequencies, the four nearest-count searches with
// their bounds, unit conversion, the search behind the time edit and its result line.
#include "peripherals/timer1/Timer1Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "peripherals/timer1/Timer1Texts.h"

namespace megainit::timer1 {
namespace {

TEST(Timer1Frequencies, EachFamilyAndItsCountsWithoutAFrequency) {
  Clock c(8000000, 8);
  EXPECT_DOUBLE_EQ(c.OverflowFrequency(55536), 100.0);  // 10000 steps of 1 us
  EXPECT_DOUBLE_EQ(c.OverflowFrequency(0), 1000000.0 / 65536);
  EXPECT_DOUBLE_EQ(c.CtcFrequency(499), 1000.0);           // toggles every 500 us
  EXPECT_DOUBLE_EQ(c.PhaseCorrectFrequency(500), 1000.0);  // 500 us up, 500 us down
  EXPECT_DOUBLE_EQ(c.FastPwmFrequency(999), 1000.0);
  EXPECT_EQ(c.PhaseCorrectFrequency(0), -1.0);
  EXPECT_EQ(c.OverflowFrequency(65536), -1.0);
  EXPECT_EQ(c.OverflowFrequency(70000), -1.0);
  // Without a division factor there is nothing to divide by.
  Clock none(8000000, 0);
  EXPECT_EQ(none.FastPwmFrequency(10), -1.0);
  EXPECT_FALSE(none.Known());
  EXPECT_FALSE(Clock(0, 8).Known());
}

// Each search, at and beyond both ends of its range, and with values no page should
// pass: the count stays a count the mode can use.
struct BoundCase {
  const char* name;
  int (Clock::*search)(double) const;
  double (Clock::*frequency)(int) const;
  int highest;  // the count of the highest frequency
  int lowest;
};

class Timer1SearchBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(Timer1SearchBounds, EndsAndBeyond) {
  const BoundCase& b = GetParam();
  for (Clock c : {Clock(8000000, 8), Clock(16000000, 1), Clock(1000000, 1024)}) {
    auto search = [&](double f) { return (c.*b.search)(f); };
    double top = (c.*b.frequency)(b.highest);
    double bottom = (c.*b.frequency)(b.lowest);
    EXPECT_EQ(search(top), b.highest);
    EXPECT_EQ(search(top * 10), b.highest);
    EXPECT_EQ(search(std::numeric_limits<double>::infinity()), b.highest);
    EXPECT_EQ(search(bottom), b.lowest);
    EXPECT_EQ(search(bottom / 10), b.lowest);
    EXPECT_EQ(search(0), b.lowest);
    EXPECT_EQ(search(-5), b.lowest);
    int lo = std::min(b.highest, b.lowest);
    int hi = std::max(b.highest, b.lowest);
    for (double f : {std::nextafter(top, 0.0), std::nextafter(bottom, top),
                     std::numeric_limits<double>::quiet_NaN()}) {
      int n = search(f);
      EXPECT_GE(n, lo) << f;
      EXPECT_LE(n, hi) << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Timer1SearchBounds,
                         testing::Values(BoundCase{"Overflow", &Clock::NearestOverflowCount,
                                                   &Clock::OverflowFrequency, 65535, 0},
                                         BoundCase{"Ctc", &Clock::NearestCtcTop,
                                                   &Clock::CtcFrequency, 0, 65535},
                                         BoundCase{"PhaseCorrect", &Clock::NearestPhaseCorrectTop,
                                                   &Clock::PhaseCorrectFrequency, 3, 65535},
                                         BoundCase{"FastPwm", &Clock::NearestFastPwmTop,
                                                   &Clock::FastPwmFrequency, 3, 65535}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer1Search, NeighboursAndTies) {
  Clock c(8000000, 1);
  // 2 MHz at TOP 3, 1.6 MHz at TOP 4: the middle is a tie, which goes to TOP 4.
  EXPECT_EQ(c.NearestFastPwmTop(1800000), 4);
  EXPECT_EQ(c.NearestFastPwmTop(1810000), 3);
  EXPECT_EQ(c.NearestFastPwmTop(1790000), 4);
  Clock slow(8000000, 8);
  // 500 kHz from 65534, 1 MHz from 65535: the tie goes to 65535.
  EXPECT_EQ(slow.NearestOverflowCount(750000), 65535);
  EXPECT_EQ(slow.NearestOverflowCount(740000), 65534);
  // Just below the highest overflow rate the first guess rounds to 65536, which has no
  // frequency; the search still ends at 65535.
  double f = std::nextafter(slow.OverflowFrequency(65535), 0.0);
  EXPECT_EQ(slow.NearestOverflowCount(f), 65535);
  NearestCount found = slow.FindNearestCount(0, kHz, f);
  EXPECT_EQ(found.count, 65535);
  EXPECT_EQ(ResultLineText(kHz, found.achieved, found.error),
            "产生的最接近频率为1000000.000 Hz,误差为0.000%");
}

TEST(Timer1ConvertTimeValue, KeepsThePeriod) {
  struct Case {
    double v;
    int from, to;
    double expected;
  } cases[] = {
      {1, kMs, kUs, 1000}, {2500, kUs, kMs, 2.5}, {1.5, kS, kMs, 1500},    {1, kMs, kHz, 1000},
      {1000, kHz, kMs, 1}, {20, kKhz, kUs, 50},   {2, kMhz, kHz, 2000000}, {0.5, kS, kHz, 2},
      {4, kHz, kS, 0.25},  {7, kKhz, kKhz, 7},    {3, -1, kMs, 0.003},     {3, kMs, 9, 3000},
      {3, -1, -1, 3},      {0, kMs, kHz, 0},      {0, kHz, kUs, 0},        {0, kUs, kMs, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ConvertTimeValue(c.v, c.from, c.to), c.expected)
        << c.v << " " << c.from << "->" << c.to;
  }
}

// The search behind the time edit and its result line: the worked cases, the ends of
// the ranges, and the modes without a search.
struct FindCase {
  const char* name;
  int x, n, mode, unit;
  double value;
  int count;
  double periodUs;  // 0: not checked
  const char* line;
};

const std::vector<FindCase> kFinds{
    {"NormalTenMs", 8000000, 8, 0, kMs, 10, 55536, 10000,
     "产生的最接近时间为10.000 ms,误差为0.000%"},
    {"NormalNeighbour", 7372800, 64, 0, kMs, 1, 65421, 0,
     "产生的最接近时间为0.998 ms,误差为0.174%"},
    {"NormalShortest", 8000000, 8, 0, kUs, 1, 65535, 1, "产生的最接近时间为1.000 us,误差为0.000%"},
    {"NormalBeyondLongest", 8000000, 8, 0, kMs, 100, 0, 65536,
     "产生的最接近时间为65.536 ms,误差为52.588%"},
    {"CtcToggledMs", 8000000, 8, 4, kMs, 1, 499, 1000, "产生的最接近时间为1.000 ms,误差为0.000%"},
    {"CtcIcr1Seconds", 8000000, 1024, 12, kS, 2, 7812, 0, "产生的最接近时间为2.000 s,误差为0.006%"},
    {"CtcAboveHighest", 8000000, 1, 12, kMhz, 8, 0, 0.25,
     "产生的最接近频率为4.000 MHz,误差为100.000%"},
    {"FastKhz", 8000000, 1, 14, kKhz, 20, 399, 50, "产生的最接近频率为20.000 KHz,误差为0.000%"},
    {"FastAboveHighest", 8000000, 1, 14, kMhz, 5, 3, 0.5,
     "产生的最接近频率为2.000 MHz,误差为150.000%"},
    {"FastBelowLowest", 16000000, 1, 15, kHz, 50, 65535, 0,
     "产生的最接近频率为244.141 Hz,误差为79.520%"},
    // 2 x 500 steps of 1 us.
    {"PhaseCorrectMs", 8000000, 8, 10, kMs, 1, 500, 1000,
     "产生的最接近时间为1.000 ms,误差为0.000%"},
    {"PhaseFrequencyCorrectHz", 8000000, 8, 9, kHz, 50, 10000, 20000,
     "产生的最接近频率为50.000 Hz,误差为0.000%"},
    // The fixed-TOP modes report the period they really give: fast PWM runs 256 steps,
    // phase correct PWM 2 x 255.
    {"FixedFastUs", 8000000, 1, 5, kUs, 30, -1, 32, "产生的最接近时间为32.000 us,误差为6.250%"},
    {"FixedPhaseCorrectHz", 8000000, 1, 1, kHz, 15000, -1, 63.75,
     "产生的最接近频率为15686.275 Hz,误差为4.375%"},
    {"FixedTenBitMs", 8000000, 1024, 7, kMs, 131.072, -1, 131072,
     "产生的最接近时间为131.072 ms,误差为0.000%"},
    // No search and no period: the wanted value itself.
    {"Reserved", 8000000, 8, 13, kMs, 3, -1, 0, "产生的最接近时间为3.000 ms,误差为0.000%"},
    {"OutsideTheList", 8000000, 8, 16, kMs, 3, -1, 0, "产生的最接近时间为3.000 ms,误差为0.000%"},
};

class Timer1Find : public testing::TestWithParam<FindCase> {};

TEST_P(Timer1Find, CountPeriodAndLine) {
  const FindCase& c = GetParam();
  NearestCount found = Clock(c.x, c.n).FindNearestCount(c.mode, c.unit, c.value);
  EXPECT_EQ(found.count, c.count);
  if (c.periodUs != 0) {
    EXPECT_NEAR(found.periodUs, c.periodUs, 1e-9 * c.periodUs);
  }
  EXPECT_EQ(ResultLineText(c.unit, found.achieved, found.error), c.line);
}

INSTANTIATE_TEST_SUITE_P(Table, Timer1Find, testing::ValuesIn(kFinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer1Find, NoClockOrNoUnitFindsNothing) {
  for (NearestCount found :
       {Clock(8000000, 0).FindNearestCount(0, kMs, 1), Clock(0, 8).FindNearestCount(14, kHz, 50),
        Clock(8000000, 8).FindNearestCount(0, 6, 1)}) {
    EXPECT_EQ(found.count, -1);
    EXPECT_EQ(found.periodUs, 0);
  }
  EXPECT_EQ(ResultLineText(6, 1, 0), "");
}

TEST(Timer1FixedTopPwmPeriod, StepsOfEachMode) {
  Clock c(8000000, 1);
  struct {
    int mode;
    double us;
  } cases[] = {{1, 63.75}, {2, 127.75}, {3, 255.75}, {5, 32}, {6, 64},
               {7, 128},   {0, 0},      {4, 0},      {13, 0}, {14, 0}};
  for (auto [mode, us] : cases) EXPECT_DOUBLE_EQ(c.FixedTopPwmPeriod(mode), us) << mode;
  EXPECT_DOUBLE_EQ(Clock(8000000, 1024).FixedTopPwmPeriod(7), 131072);
  EXPECT_EQ(Clock(0, 1).FixedTopPwmPeriod(5), 0);
}

}  // namespace
}  // namespace megainit::timer1
