// The TWI calculators: the nearest-TWBR search with its clamps and tie rule, the figures
// of the range message, and the texts of the rate line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "peripherals/twi/TwiRate.h"

namespace megainit {
namespace {

struct SearchCase {
  const char* name;
  double hz;
  int p;
  double wantedHz;
  int twbr;
  const char* khzLine;
};

const std::vector<SearchCase> kSearches{
    {"Exact100k", 8e6, 1, 100000, 32, "产生的最接近频率为100.000 KHz,误差为0.000%"},
    {"Exact400k", 8e6, 1, 400000, 2, "产生的最接近频率为400.000 KHz,误差为0.000%"},
    // t = 5: 307.7 kHz lies nearer than 285.7 kHz.
    {"NearerToT", 8e6, 1, 300000, 5, "产生的最接近频率为307.692 KHz,误差为2.564%"},
    {"OddCrystal", 11059200, 1, 100000, 47, "产生的最接近频率为100.538 KHz,误差为0.538%"},
    {"Prescaler4", 8e6, 4, 100000, 8, "产生的最接近频率为100.000 KHz,误差为0.000%"},
    {"Prescaler64", 8e6, 64, 1000, 62, "产生的最接近频率为1.006 KHz,误差为0.604%"},
    // 307.2 and 204.8 kHz are equally far from 256 kHz: the tie keeps t.
    {"TieKeepsT", 4915200, 4, 256000, 0, "产生的最接近频率为307.200 KHz,误差为20.000%"},
    {"JustBelowTie", 4915200, 4, 255999, 1, "产生的最接近频率为204.800 KHz,误差为20.000%"},
    {"AboveHighestClampsTo0", 8e6, 1, 600000, 0, "产生的最接近频率为500.000 KHz,误差为16.667%"},
    {"BelowLowestClampsTo255", 16e6, 1, 10000, 255, "产生的最接近频率为30.418 KHz,误差为204.183%"},
    // Just below the rate of TWBR 255 the count reaches 255 itself; just above it the
    // comparison of 254 and 255 picks 255.
    {"CountOf255", 8e6, 1, 15209, 255, "产生的最接近频率为15.209 KHz,误差为0.001%"},
    {"CountOf254Or255", 8e6, 1, 15210, 255, "产生的最接近频率为15.209 KHz,误差为0.006%"},
    {"WithoutCrystal", 0, 1, 1000, 0, "产生的最接近频率为0.000 KHz,误差为100.000%"},
};

class TwiSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(TwiSearch, NearestTwbrAndLine) {
  const SearchCase& c = GetParam();
  std::optional<TwiRateMatch> match = SearchTwiBitRate(c.hz, c.p, c.wantedHz);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->twbr, c.twbr);
  EXPECT_EQ(match->rate, c.hz / (16.0 + 2.0 * c.twbr * c.p));
  EXPECT_EQ(TwiNearestRateText(*match, true), c.khzLine);
}

INSTANTIATE_TEST_SUITE_P(Table, TwiSearch, testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwiSearch, LineInHertz) {
  std::optional<TwiRateMatch> match = SearchTwiBitRate(8e6, 1, 100000);
  ASSERT_TRUE(match);
  EXPECT_EQ(TwiNearestRateText(*match, false), "产生的最接近频率为100000.000 Hz,误差为0.000%");
}

// None of these is a rate to search for; none may give a figure that is not a number.
TEST(TwiSearch, NoUsableWantedRate) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double wanted : {0.0, -0.0, -100000.0, inf, -inf, std::nan(""), 1e-320}) {
    EXPECT_FALSE(SearchTwiBitRate(8e6, 1, wanted)) << wanted;
  }
  EXPECT_FALSE(SearchTwiBitRate(8e6, 0, 100000));
}

TEST(TwiRange, MessagePerPrescaler) {
  struct Case {
    double hz;
    int index;
    const char* text;
  } cases[] = {
      {8e6, 0, "TWI的通信速率范围为15.21 KHz ~ 500.00 KHz\r注:主机速率不应超过222.222 KHz"},
      {8e6, 1, "TWI的通速率范围为3.89 KHz ~ 500.00 KHz\r注:主机速率不应超过83.333 KHz"},
      {8e6, 2, "TWI的通速率范围为0.98 KHz ~ 500.00 KHz\r注:主机速率不应超过23.810 KHz"},
      {8e6, 3, "TWI的通速率范围为0.24 KHz ~ 500.00 KHz\r注:主机速率不应超过6.173 KHz"},
      {16e6, 0, "TWI的通信速率范围为30.42 KHz ~ 1000.00 KHz\r注:主机速率不应超过444.444 KHz"},
      {0, 0, "TWI的通信速率范围为0.00 KHz ~ 0.00 KHz\r注:主机速率不应超过0.000 KHz"},
      {8e6, -1, ""},
      {8e6, 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TwiRangeText(c.hz, c.index), c.text) << c.index;
}

TEST(TwiRate, RegisterRateLine) {
  EXPECT_EQ(TwiRateText(TwiBitRate(4915200, 1, 16), true), "产生的频率为102.400 KHz");
  EXPECT_EQ(TwiRateText(TwiBitRate(4915200, 1, 16), false), "产生的频率为102400.000 Hz");
  EXPECT_EQ(TwiPrescaler(3), 64);
  EXPECT_EQ(TwiPrescaler(4), 0);
  EXPECT_EQ(TwiPrescaler(-1), 0);
}

}  // namespace
}  // namespace megainit
