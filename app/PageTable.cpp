#include "app/PageTable.h"

#include <algorithm>

#include "app/MakeSettings.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "peripherals/watchdog/WatchdogPage.h"

namespace megainit {

using P = PageId;
using F = MakeSettings::Field;

// clang-format off
const std::array<PageRow, kPageCount> kPageTable{{
//  id             title            check  box label        MakeSettings field  key      factory
    {P::kFunction,   "功能选择",      0,    nullptr,         kNoMakeField,    nullptr, nullptr},
    {P::kAdc,        "ADC",           1006, "ADC",           F::kAdc,         "adc",   MakePage<AdcPage>},
    {P::kSpi,        "SPI",           1007, "SPI",           F::kSpi,         "spi",   MakePage<SpiPage>},
    {P::kTimer0,     "Timer0",        1029, "Timer0",        F::kTimer0,      "t0",    MakePage<Timer0Page>},
    {P::kTimer1,     "Timer1",        1040, "Timer1",        F::kTimer1,      "t1",    MakePage<Timer1Page>},
    {P::kTimer2,     "Timer2",        1041, "Timer2",        F::kTimer2,      "t2",    MakePage<Timer2Page>},
    {P::kPort,       "PORT",          1030, "Port",          F::kPort,        "port",  MakePage<PortPage>},
    {P::kExtInt,     "外中断",        1009, "外中断",        F::kExtInt,      "int",   MakePage<ExtIntPage>},
    {P::kPin,        "引脚图",        0,    nullptr,         kNoMakeField,    nullptr, nullptr},
    {P::kWatchdog,   "看门狗与E2ROM", 1011, "看门狗与E2ROM", F::kWatchdog,    "dog",   MakePage<WatchdogPage>},
    {P::kComparator, "模拟比较器",    1012, "模拟比较器",    F::kComparator,  "cmp",   MakePage<ComparatorPage>},
    {P::kUsart,      "串口通信",      1010, "串口通信",      F::kUsart,       "usart", MakePage<UsartPage>},
    {P::kTwi,        "TWI",           1013, "TWI",           F::kTwi,         "twi",   MakePage<TwiPage>},
    {P::kCode,       "代码浏览",      0,    nullptr,         kNoMakeField,    nullptr, nullptr},
}};

namespace {

constexpr std::array kGenerationOrder{P::kPort, P::kTimer0, P::kTimer1, P::kTimer2, P::kAdc,
                                      P::kComparator, P::kSpi, P::kTwi, P::kUsart, P::kExtInt,
                                      P::kWatchdog};
constexpr std::array kWriteOrder{P::kAdc, P::kExtInt, P::kPort, P::kSpi, P::kTimer0, P::kTimer1,
                                 P::kTimer2, P::kWatchdog, P::kComparator, P::kTwi, P::kUsart};
constexpr std::array kReadOrder{P::kAdc, P::kExtInt, P::kPort, P::kSpi, P::kTimer0, P::kTimer1,
                                P::kTimer2, P::kWatchdog, P::kTwi, P::kUsart, P::kComparator};
constexpr std::array kBoxOrder{P::kPort, P::kExtInt, P::kTimer0, P::kTimer1, P::kTimer2, P::kAdc,
                               P::kSpi, P::kTwi, P::kComparator, P::kUsart, P::kWatchdog};
constexpr std::array kReplayOrder{P::kAdc, P::kSpi, P::kTimer0, P::kTimer1, P::kTimer2, P::kPort,
                                  P::kExtInt, P::kWatchdog, P::kComparator, P::kTwi, P::kUsart};
constexpr std::array kCrystalFirst{P::kAdc, P::kSpi, P::kTimer0, P::kTimer1, P::kTimer2, P::kTwi,
                                   P::kUsart};
constexpr std::array kDeviceFirst{P::kTimer0, P::kPort, P::kExtInt, P::kAdc};
// clang-format on

}  // namespace

const PageRow& RowOf(PageId id) {
  for (const PageRow& row : kPageTable) {
    if (row.id == id) return row;
  }
  return kPageTable.front();  // not reached: every id has its row (tested)
}

const PageRow* FindRowByTitle(std::string_view title) {
  for (const PageRow& row : kPageTable) {
    if (title == row.title) return &row;
  }
  return nullptr;
}

const PageRow* FindRowByCheck(int checkId) {
  if (checkId == 0) return nullptr;
  for (const PageRow& row : kPageTable) {
    if (row.checkId == checkId) return &row;
  }
  return nullptr;
}

std::vector<PageId> NotificationOrder(std::span<const PageId> first) {
  std::vector<PageId> order(first.begin(), first.end());
  for (const PageRow& row : kPageTable) {
    if (std::find(first.begin(), first.end(), row.id) == first.end()) order.push_back(row.id);
  }
  return order;
}

std::span<const PageId> GenerationOrder() {
  return kGenerationOrder;
}
std::span<const PageId> SettingsWriteOrder() {
  return kWriteOrder;
}
std::span<const PageId> SettingsReadOrder() {
  return kReadOrder;
}
std::span<const PageId> FunctionBoxOrder() {
  return kBoxOrder;
}
std::span<const PageId> FunctionReplayOrder() {
  return kReplayOrder;
}
std::span<const PageId> CrystalListenersFirst() {
  return kCrystalFirst;
}
std::span<const PageId> DeviceListenersFirst() {
  return kDeviceFirst;
}

}  // namespace megainit
