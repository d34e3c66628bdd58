// The baud-rate search and its message at the figures and bounds that matter.
#include <gtest/gtest.h>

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
    {"Async300At8MHzInBits", 8000000, false, false, 300, 1665,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为300 bit/s,误差为0.00%"},
    {"U2x9600At8MHz", 8000000, false, true, 9600, 103,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为9.615 kbit/s,误差为0.16%"},
    {"Sync9600At8MHz", 8000000, true, false, 9600, 415,
     "可产生的波特率范围为977 bit~ 4000.000 Kbit\r最接近的波特率为9.615 kbit/s,误差为0.16%"},
    // Below the highest rate, yet f / (16 * w) is 1: UBRR 0.
    {"Async256000At8MHz", 8000000, false, false, 256000, 0,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为500.000 kbit/s,误差为95.31%"},
    {"AtTheHighestRate", 8000000, false, false, 500000, 0,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为500.000 kbit/s,误差为0.00%"},
    {"AboveTheHighestRate", 8000000, false, false, 1000000, 0,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为500.000 kbit/s,误差为50.00%"},
    {"BelowTheLowestRate", 16000000, false, false, 100, 4095,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为244 bit/s,误差为144.00%"},
    {"AtTheLowestRate", 8000000, false, false, 122, 4095,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为122 bit/s,误差为0.00%"},
    {"JustAboveTheLowestRate", 8000000, false, false, 123, 4064,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为123 bit/s,误差为0.00%"},
    {"Exactly1000IsInBits", 8000000, false, false, 1000, 499,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为1000 bit/s,误差为0.00%"},
    {"Rate1001IsInKbits", 8000000, false, true, 1001, 998,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为1.001 kbit/s,误差为0.00%"},
    {"SyncLowestRateAt16MHz", 16000000, true, false, 1, 4095,
     "可产生的波特率范围为1953 bit~ 8000.000 Kbit\r最接近的波特率为1.953 kbit/s,误差为195200.00%"},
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
