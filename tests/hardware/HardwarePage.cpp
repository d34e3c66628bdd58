/*
 * Ties each page id to the functions that turn its controls into claims, and reads those controls
 * for them. A lookup scans the table for the id and gives nullptr for a page without an entry; a
 * null function in a row means the page has nothing of that kind. The readers answer -1 or nullopt
 * when a control holds no usable value, so callers must test before computing.
 */
#include "hardware/HardwarePage.h"

#include <cstdio>
#include <cstdlib>

namespace megainit::test {

const std::vector<HardwarePage>& HardwarePages() {
  // Built on the first call and kept until exit, so pointers into it from FindHardwarePage stay
  // valid.
  static const std::vector<HardwarePage> pages{
      // page               registers        timings        figures  typed
      {PageId::kPort, PortRegisterClaims, nullptr, nullptr, nullptr},
      {PageId::kExtInt, ExtIntRegisterClaims, nullptr, nullptr, nullptr},
      {PageId::kTimer0, Timer0RegisterClaims, Timer0Timings, nullptr, TimerTyped},
      {PageId::kTimer1, Timer1RegisterClaims, Timer1Timings, nullptr, Timer1Typed},
      {PageId::kTimer2, Timer2RegisterClaims, Timer2Timings, nullptr, Timer2Typed},
      {PageId::kAdc, AdcRegisterClaims, nullptr, AdcFigures, nullptr},
      {PageId::kComparator, ComparatorRegisterClaims, nullptr, nullptr, nullptr},
      {PageId::kSpi, SpiRegisterClaims, nullptr, SpiFigures, nullptr},
      {PageId::kTwi, TwiRegisterClaims, nullptr, TwiFigures, nullptr},
      {PageId::kUsart, UsartRegisterClaims, nullptr, UsartFigures, nullptr},
      {PageId::kWatchdog, WatchdogRegisterClaims, WatchdogTimings, nullptr, nullptr},
  };
  return pages;
}

const HardwarePage* FindHardwarePage(PageId id) {
  for (const HardwarePage& page : HardwarePages()) {
    if (page.id == id) return &page;
  }
  return nullptr;
}

int SelectionOf(const Dialog& page, int list) {
  // A selection outside the item list counts as none, so callers need only test for a negative
  // result.
  const Control& c = page.Get(list);
  return c.selection >= 0 && c.selection < static_cast<int>(c.items.size()) ? c.selection : -1;
}

// "list 1001 "普通"", "check box 1006 ticked", "edit 1051 " 0x83"".
std::string Shown(const Dialog& page, int id) {
  const Control& c = page.Get(id);
  std::string where = std::to_string(id);
  switch (c.kind) {
    case ControlKind::ListBox:
      return "list " + where + " \"" + page.SelectedText(id) + "\"";
    case ControlKind::CheckBox:
      return "box " + where + (c.checked ? " ticked" : " clear");
    default:
      return std::string(c.kind == ControlKind::Edit ? "edit " : "text ") + where + " \"" + c.text +
             "\"";
  }
}

std::optional<int> RegisterEdit(const Dialog& page, int edit) {
  const std::string& text = page.Text(edit);
  unsigned value = 0;
  char rest = 0;
  // The trailing %c catches leftovers: " 0x83" converts one field and gives 131, while " 0x8Z"
  // converts two and is refused.
  if (text.size() != 5 || std::sscanf(text.c_str(), " 0x%2X%c", &value, &rest) != 1) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<double> DividerOf(const Dialog& page, int list) {
  if (SelectionOf(page, list) <= 0) return std::nullopt;  // none, or no clock
  std::string item = page.SelectedText(list);
  char* end = nullptr;
  double divider = std::strtod(item.c_str(), &end);
  // The whole item must be a number: "64" gives 64, but an item with other text after its digits
  // is refused.
  if (end == item.c_str() || *end != '\0') return std::nullopt;
  return divider;
}

}  // namespace megainit::test
