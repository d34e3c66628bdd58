/*
 * Holds the table of pages and answers lookups by id, title and check box, along with six
 * orderings of the pages. Each ordering comes from one rank column: RankedPages drops the rows
 * ranked 0 and sorts the rest, and Ranked keeps the result so that later calls hand out the same
 * list. The lookups walk the rows in table order and return the first match. The rows also carry
 * function pointers instantiated for each page's classes, through which callers make pages, copy
 * their members and derive pins and figures.
 */
#include "app/PageTable.h"

#include <algorithm>

#include "app/AppEnglish.h"
#include "app/CodePage.h"
#include "app/FunctionPage.h"
#include "app/MakeSettings.h"
#include "app/PinPage.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/adc/AdcPins.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "peripherals/comparator/ComparatorPins.h"
#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/extint/ExtIntPins.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/spi/SpiPins.h"
#include "peripherals/timer0/Timer0Figures.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer0/Timer0Pins.h"
#include "peripherals/timer1/Timer1Figures.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer1/Timer1Pins.h"
#include "peripherals/timer2/Timer2Figures.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/timer2/Timer2Pins.h"
#include "peripherals/twi/TwiFigures.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/twi/TwiPins.h"
#include "peripherals/usart/UsartFigures.h"
#include "peripherals/usart/UsartPage.h"
#include "peripherals/usart/UsartPins.h"
#include "peripherals/watchdog/WatchdogPage.h"

namespace megainit {

using P = PageId;
using F = MakeSettings::Field;

// clang-format off
const std::array<PageRow, kPageCount> kPageTable{{
//  id               title            check  box label        MakeSettings field  key      page
//  form               pins                                      figures
//  ranks: generate write read box replay claim
    {P::kFunction,   "功能选择",      0,    nullptr,         kNoMakeField,    nullptr, OwnPage<FunctionPage>,
     "FunctionPage",   nullptr,                                  nullptr,
     {0, 0, 0, 0, 0, 0}},
    {P::kAdc,        "ADC",           1006, "ADC",           F::kAdc,         "adc",   MakePage<AdcPage>,
     "AdcPage",        PinUsesOf<AdcSettings, AdcPinUses>,       nullptr,
     {50, 10, 10, 60, 10, 50}},
    {P::kSpi,        "SPI",           1007, "SPI",           F::kSpi,         "spi",   MakePage<SpiPage>,
     "SpiPage",        PinUsesOf<SpiSettings, SpiPinUses>,       nullptr,
     {70, 40, 40, 70, 20, 80}},
    {P::kTimer0,     "Timer0",        1029, "Timer0",        F::kTimer0,      "t0",    MakePage<Timer0Page>,
     "Timer0Page",     PinUsesOf<Timer0Settings, Timer0PinUses>, FiguresOf<Timer0Settings, Timer0Figures>,
     {20, 50, 50, 30, 30, 10}},
    {P::kTimer1,     "Timer1",        1040, "Timer1",        F::kTimer1,      "t1",    MakePage<Timer1Page>,
     "Timer1Page",     PinUsesOf<Timer1Settings, Timer1PinUses>, FiguresOf<Timer1Settings, Timer1Figures>,
     {30, 60, 60, 40, 40, 20}},
    {P::kTimer2,     "Timer2",        1041, "Timer2",        F::kTimer2,      "t2",    MakePage<Timer2Page>,
     "Timer2Page",     PinUsesOf<Timer2Settings, Timer2PinUses>, FiguresOf<Timer2Settings, Timer2Figures>,
     {40, 70, 70, 50, 50, 30}},
    {P::kPort,       "PORT",          1030, "Port",          F::kPort,        "port",  MakePage<PortPage>,
     "PortPage",       nullptr,                                  nullptr,
     {10, 30, 30, 10, 60, 0}},
    {P::kExtInt,     "外中断",        1009, "外中断",        F::kExtInt,      "int",   MakePage<ExtIntPage>,
     "ExtIntPage",     PinUsesOf<ExtIntSettings, ExtIntPinUses>, nullptr,
     {100, 20, 20, 20, 70, 40}},
    {P::kPin,        "引脚图",        0,    nullptr,         kNoMakeField,    nullptr, OwnPage<PinPage>,
     nullptr,          nullptr,                                  nullptr,
     {0, 0, 0, 0, 0, 0}},
    {P::kWatchdog,   "看门狗与E2ROM", 1011, "看门狗与E2ROM", F::kWatchdog,    "dog",   MakePage<WatchdogPage>,
     "WatchdogPage",   nullptr,                                  nullptr,
     {110, 80, 80, 110, 80, 0}},
    {P::kComparator, "模拟比较器",    1012, "模拟比较器",    F::kComparator,  "cmp",   MakePage<ComparatorPage>,
     "ComparatorPage", PinUsesOf<ComparatorSettings, ComparatorPinUses>, nullptr,
     {60, 90, 110, 90, 90, 60}},
    {P::kUsart,      "串口通信",      1010, "串口通信",      F::kUsart,       "usart", MakePage<UsartPage>,
     "UsartPage",      PinUsesOf<UsartSettings, UsartPinUses>,   FiguresOf<UsartSettings, UsartFigures>,
     {90, 110, 100, 100, 110, 90}},
    {P::kTwi,        "TWI",           1013, "TWI",           F::kTwi,         "twi",   MakePage<TwiPage>,
     "TwiPage",        PinUsesOf<TwiSettings, TwiPinUses>,       FiguresOf<TwiSettings, TwiFigures>,
     {80, 100, 90, 80, 100, 70}},
    {P::kCode,       "代码浏览",      0,    nullptr,         kNoMakeField,    nullptr, OwnPage<CodePage>,
     nullptr,          nullptr,                                  nullptr,
     {0, 0, 0, 0, 0, 0}},
}};
// clang-format on

namespace {

// The pages ranked in one order, lowest rank first.
std::vector<PageId> RankedPages(int PageRanks::*rank) {
  // rank is a pointer to a PageRanks member, so the same code serves whichever column the caller
  // names. For claim it gives Timer0 (10), Timer1 (20), Timer2 (30), ExtInt (40), Adc (50),
  // Comparator (60), Twi (70), Spi (80) and Usart (90); Port and Watchdog have 0 there and are
  // left out.
  std::vector<const PageRow*> rows;
  rows.reserve(kPageTable.size());
  for (const PageRow& row : kPageTable) {
    if (row.ranks.*rank > 0) rows.push_back(&row);
  }
  // Rows of equal rank would keep their table order, so the result is the same on each run.
  std::stable_sort(rows.begin(), rows.end(), [rank](const PageRow* a, const PageRow* b) {
    return a->ranks.*rank < b->ranks.*rank;
  });
  std::vector<PageId> ids;
  ids.reserve(rows.size());
  for (const PageRow* row : rows) ids.push_back(row->id);
  return ids;
}

// Sorted once, and kept to the end of the process (never destroyed, as the language tables).
template <int PageRanks::*Rank>
std::span<const PageId> Ranked() {
  // Each Rank instantiates its own static, initialized once even when threads arrive together. The
  // returned spans point into this vector, so it must not be changed after this line.
  static const std::vector<PageId>* const order = new std::vector<PageId>(RankedPages(Rank));
  return *order;
}

}  // namespace

const PageRow& RowOf(PageId id) {
  // Searched by id rather than indexed, so a row out of PageId order would still be found.
  for (const PageRow& row : kPageTable) {
    if (row.id == id) return row;
  }
  return kPageTable.front();  // not reached: every id has its row (tested)
}

const PageRow* FindRowByTitle(std::string_view title) {
  for (const PageRow& row : kPageTable) {
    // Compares text, not pointers: the stored title matches, and so does what TitleText gives for
    // it.
    if (title == row.title || title == TitleText(row.title)) return &row;
  }
  // The other language's title: a script written for either runs in both.
  const char* chinese = ChineseOf(kAppEnglish, title);
  // Reached only when no row matched above, so a direct match takes precedence.
  for (const PageRow& row : kPageTable) {
    // The null test must come first, as a string_view may not be built from a null pointer.
    if (chinese != nullptr && std::string_view(chinese) == row.title) return &row;
  }
  return nullptr;
}

const PageRow* FindRowByCheck(int checkId) {
  // 0 marks the rows without a box; without this test it would match the first row, kFunction.
  if (checkId == 0) return nullptr;
  for (const PageRow& row : kPageTable) {
    if (row.checkId == checkId) return &row;
  }
  return nullptr;
}

// Port (10) comes first, then the three timers, and Watchdog (110) last.
std::span<const PageId> GenerationOrder() {
  return Ranked<&PageRanks::generate>();
}
// A page ranked here needs a settingsKey, since WriteSettings stores its record under that key.
std::span<const PageId> SettingsWriteOrder() {
  return Ranked<&PageRanks::write>();
}
// Differs from the write order at its end: Twi (90), Usart (100), Comparator (110), where writing
// has Comparator (90), Twi (100), Usart (110). A page ranked here also needs a makeField, by which
// LoadSettings decides whether to read its record.
std::span<const PageId> SettingsReadOrder() {
  return Ranked<&PageRanks::read>();
}
std::span<const PageId> FunctionBoxOrder() {
  return Ranked<&PageRanks::box>();
}
// The table's order, except that Twi (100) comes before Usart (110).
std::span<const PageId> FunctionReplayOrder() {
  return Ranked<&PageRanks::replay>();
}
// The pages ranked here are exactly those whose row has a pins function; a new page that uses pins
// needs both.
std::span<const PageId> PinClaimOrder() {
  return Ranked<&PageRanks::claim>();
}

}  // namespace megainit
