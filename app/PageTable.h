// Every page of the main window, one row a page: what the tab control, the
// function-select page, source generation and settings files need to know of it.
// Adding a page is its folder under peripherals/ and its factory in its row.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/Page.h"

namespace megainit {

// The fourteen pages, in the order they are registered with the tab control.
enum class PageId {
  kFunction,
  kAdc,
  kSpi,
  kTimer0,
  kTimer1,
  kTimer2,
  kPort,
  kExtInt,
  kPin,
  kWatchdog,
  kComparator,
  kUsart,
  kTwi,
  kCode,
};
inline constexpr std::size_t kPageCount = 14;
inline constexpr int kNoMakeField = -1;

using PageFactory = std::unique_ptr<Page> (*)(Prompter&);

struct PageRow {
  PageId id;
  const char* title;        // the tab title
  int checkId;              // the function-select box standing for the page, 0 for none
  const char* checkLabel;   // that box's label, nullptr for none
  int makeField;            // the MakeSettings field of that box, kNoMakeField for none
  const char* settingsKey;  // key of the page's record in a settings file, nullptr for none
  PageFactory factory;      // nullptr: a page the main window makes itself
};

// In registration order (the order of PageId).
extern const std::array<PageRow, kPageCount> kPageTable;

const PageRow& RowOf(PageId id);
const PageRow* FindRowByTitle(std::string_view title);
const PageRow* FindRowByCheck(int checkId);

// Orders that are not the table's own.
// The fragments in the source and their call lines in init_devices.
std::span<const PageId> GenerationOrder();
// The page records in a settings file as they are written, and as they are read
// ("cmp" after "twi" and "usart").
std::span<const PageId> SettingsWriteOrder();
std::span<const PageId> SettingsReadOrder();
// The function-select boxes in the page's control order, and the order in which it
// replays their clicks when a record is set.
std::span<const PageId> FunctionBoxOrder();
std::span<const PageId> FunctionReplayOrder();
// Who hears of a crystal or device change first, in this order; every other page is
// told afterwards, in table order.
std::span<const PageId> CrystalListenersFirst();
std::span<const PageId> DeviceListenersFirst();
// Every page, those named first in their order, then the others in table order.
std::vector<PageId> NotificationOrder(std::span<const PageId> first);

template <class P>
std::unique_ptr<Page> MakePage(Prompter& prompter) {
  return std::make_unique<P>(prompter);
}

}  // namespace megainit
