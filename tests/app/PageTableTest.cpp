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
    EXPECT_EQ(row.factory != nullptr, peripheral) << row.title;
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

// Each order names every page that has a function-select box exactly once (the
// listener lists name only those told first, each once).
TEST(PageTableTest, EveryOrderListsEachPeripheralPageOnce) {
  std::multiset<PageId> peripherals;
  for (const PageRow& row : kPageTable) {
    if (row.checkId != 0) peripherals.insert(row.id);
  }
  struct Order {
    const char* name;
    std::span<const PageId> ids;
  };
  for (const Order& order :
       {Order{"generation", GenerationOrder()}, Order{"write", SettingsWriteOrder()},
        Order{"read", SettingsReadOrder()}, Order{"boxes", FunctionBoxOrder()},
        Order{"replay", FunctionReplayOrder()}}) {
    EXPECT_EQ(std::multiset<PageId>(order.ids.begin(), order.ids.end()), peripherals) << order.name;
  }
}

// A crystal or device change reaches every page, those that always heard of it first.
TEST(PageTableTest, NotificationsReachEveryPageInOrder) {
  for (std::span<const PageId> first : {CrystalListenersFirst(), DeviceListenersFirst()}) {
    std::vector<PageId> order = NotificationOrder(first);
    ASSERT_EQ(order.size(), kPageCount);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), order.begin()));
    EXPECT_EQ(std::set<PageId>(order.begin(), order.end()).size(), kPageCount);
  }
  EXPECT_EQ(NotificationOrder(DeviceListenersFirst())[4], PageId::kFunction);
}

}  // namespace
}  // namespace megainit::test
