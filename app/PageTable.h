// Every page of the main window, one row a page: what the tab control, the
// function-select page, source generation, settings files, the configuration check and
// the window need to know of it. Adding a page is its folder under peripherals/, its
// PageId and its row (docs/architecture.md has the recipe).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/Device.h"
#include "core/Page.h"
#include "core/PageFigure.h"
#include "core/PinUse.h"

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

// How a page of one class is made, and how its own members (all but its controls) are
// kept aside and put back: with the controls the undo history keeps itself, the whole
// state of the page.
struct PageClass {
  std::unique_ptr<Page> (*make)(Prompter&);  // nullptr: the main window makes the page itself
  // An object of the page's class holding the live page's members and no controls; quiet
  // is its prompter (it never acts).
  std::unique_ptr<const Page> (*keep)(const Page& live, Prompter& quiet);
  // Gives the live page the members kept; its controls stay as they are.
  void (*restore)(Page& live, const Page& kept);
};
// What the page's record (in file form) asks of the device's pins, and the figures it
// gives with a crystal (MHz) on a device.
using PagePinUses = std::vector<PinUse> (*)(std::span<const std::uint8_t> record,
                                            const Device& device);
using PageFigures = std::vector<PageFigure> (*)(std::span<const std::uint8_t> record,
                                                double crystalMhz, const Device& device);

// Where the page stands in the orders that are not the table's own, lowest first; 0 for
// a page not in that order. The generated source and the settings file depend on them.
struct PageRanks {
  int generate;  // its fragment in the source and its call line in init_devices
  int write;     // its record in a settings file as it is written
  int read;      // and as it is read (messages about records come in this order)
  int box;       // its box among the function-select page's controls
  int replay;    // the box's click replayed when the "make" record is set (the tab order)
  int claim;     // its pins as the configuration check holds them against each other
};

struct PageRow {
  PageId id;
  const char* title;        // the tab title
  int checkId;              // the function-select box standing for the page, 0 for none
  const char* checkLabel;   // that box's label, nullptr for none
  int makeField;            // the MakeSettings field of that box, kNoMakeField for none
  const char* settingsKey;  // key of the page's record in a settings file, nullptr for none
  PageClass page;           // MakePage<T>, or OwnPage<T> for a page the main window makes
  const char* form;         // the window's form for it (gui/pages/<form>.ui), nullptr: none
  PagePinUses pins;         // nullptr: it uses no pin of its own
  PageFigures figures;      // nullptr: it derives no figure the check judges
  PageRanks ranks;
};

// In registration order (the order of PageId).
extern const std::array<PageRow, kPageCount> kPageTable;

const PageRow& RowOf(PageId id);
const PageRow* FindRowByTitle(std::string_view title);
const PageRow* FindRowByCheck(int checkId);

// The orders of the rows' ranks: the pages ranked in each, lowest rank first.
std::span<const PageId> GenerationOrder();
std::span<const PageId> SettingsWriteOrder();
std::span<const PageId> SettingsReadOrder();
std::span<const PageId> FunctionBoxOrder();
std::span<const PageId> FunctionReplayOrder();
std::span<const PageId> PinClaimOrder();

template <class P>
std::unique_ptr<Page> MakePageOf(Prompter& prompter) {
  return std::make_unique<P>(prompter);
}
// A wrong class fails loudly: dynamic_cast throws std::bad_cast.
template <class P>
std::unique_ptr<const Page> KeepMembersOf(const Page& live, Prompter& quiet) {
  auto kept = std::make_unique<P>(quiet);
  *kept = dynamic_cast<const P&>(live);
  kept->ReleaseControls();
  return kept;
}
template <class P>
void RestoreMembersOf(Page& live, const Page& kept) {
  dynamic_cast<P&>(live) = dynamic_cast<const P&>(kept);
}
template <class P>
inline constexpr PageClass MakePage{&MakePageOf<P>, &KeepMembersOf<P>, &RestoreMembersOf<P>};
template <class P>
inline constexpr PageClass OwnPage{nullptr, &KeepMembersOf<P>, &RestoreMembersOf<P>};

// A page folder's functions of its typed settings, taking the record in file form.
template <class Settings, std::vector<PinUse> (*Uses)(const Settings&, const Device&)>
std::vector<PinUse> PinUsesOf(std::span<const std::uint8_t> record, const Device& device) {
  return Uses(Settings::Unpack(record), device);
}
template <class Settings,
          std::vector<PageFigure> (*Figures)(const Settings&, double, const Device&)>
std::vector<PageFigure> FiguresOf(std::span<const std::uint8_t> record, double crystalMhz,
                                  const Device& device) {
  return Figures(Settings::Unpack(record), crystalMhz, device);
}

}  // namespace megainit
