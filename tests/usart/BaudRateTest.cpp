// The baud-rate search and its message at the figures and bounds that matter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "peripherals/usart/BaudRate.h"

namespace megainit {
namespace {

struct Case {
  const char* name;
  int crystalHz;
  bool synchronous;
  bool doubleSpeed;
  int wanted;
  int ubrr;
  const char* message;
};

const std::vector<Case> kCases{
    {"Async19200At8MHz", 8000000, false, false, 19200, 25,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为19.230 kbit/s,误差为0.16%"},
    {"Async9600At11MHz", 11059200, false, false, 9600, 71,
     "可产生的波特率范围为169 bit~ 691.200 Kbit\r最接近的波特率为9.600 kbit/s,误差为0.00%"},
    // UBRR 1666 gives 299.94 bit/s (shown as its whole bit/s), 1665 300.12 bit/s.
    {"Async300At8MHzInBits", 8000000, false, false, 300, 1666,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为299 bit/s,误差为0.02%"},
    {"U2x9600At8MHz", 8000000, false, true, 9600, 103,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为9.615 kbit/s,误差为0.16%"},
    {"Sync9600At8MHz", 8000000, true, false, 9600, 416,
     "可产生的波特率范围为977 bit~ 4000.000 Kbit\r最接近的波特率为9.592 kbit/s,误差为0.08%"},
    // f / (16 * w) is 1.95: UBRR 1 (250 kbit/s) is nearer than UBRR 0 (500 kbit/s).
    {"Async256000At8MHz", 8000000, false, false, 256000, 1,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为250.000 kbit/s,误差为2.34%"},
    // f / (16 * w) is 8.68: UBRR 8 (3.55 % below) is nearer than UBRR 7 (8.51 % above).
    {"Async57600At8MHz", 8000000, false, false, 57600, 8,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为55.555 kbit/s,误差为3.55%"},
    {"AtTheHighestRate", 8000000, false, false, 500000, 0,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为500.000 kbit/s,误差为0.00%"},
    {"AboveTheHighestRate", 8000000, false, false, 1000000, 0,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为500.000 kbit/s,误差为50.00%"},
    {"BelowTheLowestRate", 16000000, false, false, 100, 4095,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为244 bit/s,误差为144.14%"},
    // UBRR 4095 gives 122.07 bit/s.
    {"AtTheLowestRate", 8000000, false, false, 122, 4095,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为122 bit/s,误差为0.06%"},
    {"JustAboveTheLowestRate", 8000000, false, false, 123, 4064,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为123 bit/s,误差为0.00%"},
    {"Exactly1000IsInBits", 8000000, false, false, 1000, 499,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为1000 bit/s,误差为0.00%"},
    {"Rate1001IsInKbits", 8000000, false, true, 1001, 998,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为1.001 kbit/s,误差为0.00%"},
    {"SyncLowestRateAt16MHz", 16000000, true, false, 1, 4095,
     "可产生的波特率范围为1953 bit~ 8000.000 Kbit\r最接近的波特率为1.953 kbit/s,误差为195212.50%"},
    // Before the first crystal notification the page knows no clock at all.
    {"NoCrystalYet", 0, false, false, 19200, 0,
     "可产生的波特率范围为0 bit~ 0.000 Kbit\r最接近的波特率为0 bit/s,误差为100.00%"},
    {"HugeWantedRate", 8000000, true, false, std::numeric_limits<std::int32_t>::max(), 0,
     "可产生的波特率范围为977 bit~ 4000.000 Kbit\r最接近的波特率为4000.000 kbit/s,误差为99.81%"},
};

class BaudRateTest : public testing::TestWithParam<Case> {};

TEST_P(BaudRateTest, UbrrAndMessage) {
  const Case& c = GetParam();
  BaudClock clock = BaudClockOf(c.crystalHz, c.synchronous, c.doubleSpeed);
  std::int32_t ubrr = NearestUbrr(clock, c.wanted);
  EXPECT_EQ(ubrr, c.ubrr);
  EXPECT_EQ(BaudMessage(clock, ubrr, c.wanted), c.message);
}

INSTANTIATE_TEST_SUITE_P(Table, BaudRateTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The data sheet's table of UBRR settings for common crystals (asynchronous, U2X 0 and
// 1), which takes the nearest rate at every entry.
TEST(BaudRate, DataSheetTableOfUbrrSettings) {
  struct Row {
    int rate;
    int ubrr[2];  // U2X 0, U2X 1; -1 where the table has no setting
  };
  struct Crystal {
    int hz;
    std::vector<Row> rows;
  };
  const std::vector<Crystal> table{
      {1000000,
       {{2400, {25, 51}},
        {4800, {12, 25}},
        {9600, {6, 12}},
        {14400, {3, 8}},
        {19200, {2, 6}},
        {28800, {1, 3}},
        {38400, {1, 2}},
        {57600, {0, 1}},
        {76800, {-1, 1}},
        {115200, {-1, 0}}}},
      {8000000,
       {{2400, {207, 416}},
        {4800, {103, 207}},
        {9600, {51, 103}},
        {14400, {34, 68}},
        {19200, {25, 51}},
        {28800, {16, 34}},
        {38400, {12, 25}},
        {57600, {8, 16}},
        {76800, {6, 12}},
        {115200, {3, 8}}}},
      {16000000,
       {{2400, {416, 832}},
        {4800, {207, 416}},
        {9600, {103, 207}},
        {14400, {68, 138}},
        {19200, {51, 103}},
        {28800, {34, 68}},
        {38400, {25, 51}},
        {57600, {16, 34}},
        {76800, {12, 25}},
        {115200, {8, 16}}}},
  };
  for (const Crystal& crystal : table) {
    for (const Row& row : crystal.rows) {
      for (int u2x : {0, 1}) {
        if (row.ubrr[u2x] < 0) continue;
        BaudClock clock = BaudClockOf(crystal.hz, false, u2x != 0);
        EXPECT_EQ(NearestUbrr(clock, row.rate), row.ubrr[u2x])
            << crystal.hz << " Hz, " << row.rate << " bit/s, U2X " << u2x;
      }
    }
  }
}

// Against every UBRR: none comes nearer the wanted rate than the one found (on a tie the
// higher rate), for every crystal of the list, every divisor and rates across the range.
TEST(BaudRate, NoUbrrIsNearerThanTheOneFound) {
  // |w - f / (k (u + 1))| times k (u + 1), compared across two u in whole numbers.
  auto nearer = [](std::int64_t f, std::int64_t k, std::int64_t w, std::int64_t a, std::int64_t b) {
    std::int64_t da = std::abs(w * k * (a + 1) - f) * (b + 1);
    std::int64_t db = std::abs(w * k * (b + 1) - f) * (a + 1);
    return da < db || (da == db && a < b);
  };
  for (int hz : {1000000, 1843200, 3276800, 7372800, 8000000, 11059200, 14745600, 16000000}) {
    for (bool sync : {false, true}) {
      for (bool u2x : {false, true}) {
        BaudClock clock = BaudClockOf(hz, sync, u2x);
        for (std::int64_t w = 50; w < 9000000; w = w * 21 / 20 + 1) {
          std::int32_t found = NearestUbrr(clock, static_cast<std::int32_t>(w));
          for (std::int64_t u = 0; u < 4096; ++u) {
            if (u != found && nearer(hz, clock.divisor, w, u, found)) {
              ADD_FAILURE() << hz << " Hz, k " << clock.divisor << ", " << w << " bit/s: UBRR " << u
                            << " is nearer than " << found;
              return;
            }
          }
        }
      }
    }
  }
}

TEST(BaudRate, DivisorAndRangeByModeAndU2x) {
  EXPECT_EQ(BaudClockOf(8000000, true, true).divisor, 2);  // U2X has no say when synchronous
  EXPECT_EQ(BaudClockOf(8000000, false, true).divisor, 8);
  EXPECT_EQ(BaudClockOf(8000000, false, false).divisor, 16);
  BaudClock clock = BaudClockOf(8000000, false, false);
  EXPECT_EQ(clock.Highest(), 500000);
  EXPECT_EQ(clock.Lowest(), 122);
  EXPECT_EQ(BaudOf(clock, 0), 500000);
  EXPECT_EQ(BaudOf(clock, 4095), 122);
}

TEST(BaudRate, WantedRateIsTheLeadingWholeNumberAboveZero) {
  struct Text {
    const char* text;
    std::optional<std::int32_t> wanted;
  } texts[] = {
      {"19200", 19200},
      {"26092", 26092},
      {" 9600", 9600},
      {"9600abc", 9600},
      {"2400.9", 2400},
      {"1.5e3", 1500},
      {"1e12", std::numeric_limits<std::int32_t>::max()},
      {"1", 1},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"0.9", std::nullopt},
      {"-9600", std::nullopt},
      {"0x2580", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const Text& t : texts) EXPECT_EQ(WantedBaud(t.text), t.wanted) << '"' << t.text << '"';
}

}  // namespace
}  // namespace megainit
