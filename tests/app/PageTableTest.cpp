#include "app/PageTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/MakeSettings.h"

namespace megainit::test {
namespace {

TEST(PageTableTest, RowsAreInIdOrderWithUniqueTitlesChecksFieldsAndKeys) {
  std::set<std::string> titles, keys;
  std::set<int> checks, fields;
  for (std::size_t i = 0; i < kPageTable.size(); ++i) {
    const PageRow& row = kPageTable[i];
    EXPECT_EQ(static_cast<std::size_t>(row.id), i);
    EXPECT_EQ(&RowOf(row.id), &row);
    EXPECT_TRUE(titles.insert(row.title).second) << row.title;
    EXPECT_EQ(FindRowByTitle(row.title), &row);
    // A page with a box has a field, a key, a label and a factory; the window's own
    // pages (function select, pins, code view) have none of them.
    bool peripheral = row.checkId != 0;
    EXPECT_EQ(row.makeField != kNoMakeField, peripheral) << row.title;
    EXPECT_EQ(row.settingsKey != nullptr, peripheral) << row.title;
    EXPECT_EQ(row.checkLabel != nullptr, peripheral) << row.title;
    EXPECT_EQ(row.page.make != nullptr, peripheral) << row.title;
    if (!peripheral) continue;
    EXPECT_TRUE(checks.insert(row.checkId).second) << row.title;
    EXPECT_EQ(FindRowByCheck(row.checkId), &row);
    EXPECT_TRUE(fields.insert(row.makeField).second) << row.title;
    EXPECT_LT(row.makeField, static_cast<int>(MakeSettings::kFields));
    EXPECT_TRUE(keys.insert(row.settingsKey).second) << row.title;
  }
  EXPECT_EQ(FindRowByTitle("nobody"), nullptr);
  EXPECT_EQ(FindRowByCheck(0), nullptr);
}

// Each order names every page that has a function-select box exactly once, each by a
// rank of its own (two equal ranks would leave the order to the table). The check holds
// the pins of exactly the pages that use pins of their own.
TEST(PageTableTest, EveryOrderListsEachPeripheralPageOnce) {
  std::multiset<PageId> peripherals, pinUsers;
  for (const PageRow& row : kPageTable) {
    if (row.checkId != 0) peripherals.insert(row.id);
    if (row.pins != nullptr) pinUsers.insert(row.id);
  }
  struct Order {
    const char* name;
    std::span<const PageId> ids;
    int PageRanks::*rank;
    const std::multiset<PageId>& pages;
  };
  for (const Order& order :
       {Order{"generation", GenerationOrder(), &PageRanks::generate, peripherals},
        Order{"write", SettingsWriteOrder(), &PageRanks::write, peripherals},
        Order{"read", SettingsReadOrder(), &PageRanks::read, peripherals},
        Order{"boxes", FunctionBoxOrder(), &PageRanks::box, peripherals},
        Order{"replay", FunctionReplayOrder(), &PageRanks::replay, peripherals},
        Order{"claims", PinClaimOrder(), &PageRanks::claim, pinUsers}}) {
    EXPECT_EQ(std::multiset<PageId>(order.ids.begin(), order.ids.end()), order.pages) << order.name;
    std::set<int> ranks;
    for (PageId id : order.ids) ranks.insert(RowOf(id).ranks.*order.rank);
    EXPECT_EQ(ranks.size(), order.ids.size()) << order.name;
    EXPECT_TRUE(std::is_sorted(order.ids.begin(), order.ids.end(), [&](PageId a, PageId b) {
      return RowOf(a).ranks.*order.rank < RowOf(b).ranks.*order.rank;
    })) << order.name;
  }
}

// The orders the source and the settings file are made in, as they have always been.
TEST(PageTableTest, TheFileAndSourceOrdersStayAsTheyWere) {
  using P = PageId;
  auto equal = [](std::span<const PageId> order, std::vector<PageId> expected) {
    return std::vector<PageId>(order.begin(), order.end()) == expected;
  };
  EXPECT_TRUE(equal(GenerationOrder(),
                    {P::kPort, P::kTimer0, P::kTimer1, P::kTimer2, P::kAdc, P::kComparator, P::kSpi,
                     P::kTwi, P::kUsart, P::kExtInt, P::kWatchdog}));
  EXPECT_TRUE(
      equal(SettingsWriteOrder(), {P::kAdc, P::kExtInt, P::kPort, P::kSpi, P::kTimer0, P::kTimer1,
                                   P::kTimer2, P::kWatchdog, P::kComparator, P::kTwi, P::kUsart}));
  EXPECT_TRUE(
      equal(SettingsReadOrder(), {P::kAdc, P::kExtInt, P::kPort, P::kSpi, P::kTimer0, P::kTimer1,
                                  P::kTimer2, P::kWatchdog, P::kTwi, P::kUsart, P::kComparator}));
  EXPECT_TRUE(
      equal(FunctionBoxOrder(), {P::kPort, P::kExtInt, P::kTimer0, P::kTimer1, P::kTimer2, P::kAdc,
                                 P::kSpi, P::kTwi, P::kComparator, P::kUsart, P::kWatchdog}));
  EXPECT_TRUE(
      equal(FunctionReplayOrder(), {P::kAdc, P::kSpi, P::kTimer0, P::kTimer1, P::kTimer2, P::kPort,
                                    P::kExtInt, P::kWatchdog, P::kComparator, P::kTwi, P::kUsart}));
}

}  // namespace
}  // namespace megainit::test
