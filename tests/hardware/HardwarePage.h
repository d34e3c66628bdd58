// What the hardware suite knows of each page: which registers and timing figures its
// controls claim, and what a user would type into its edits. One entry a page; a page
// without an entry is still in the corpus, its registers unchecked (the suite says so).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PageTable.h"
#include "core/Dialog.h"
#include "hardware/AvrHeader.h"
#include "hardware/Claims.h"
#include "support/UserActions.h"

namespace megainit::test {

// A loaded page, as the claim makers see it.
struct LoadedPage {
  const Dialog& page;
  const std::string& device;
  const AvrHeader& header;
  std::uint32_t crystalHz;
};

struct HardwarePage {
  PageId id;
  std::vector<RegisterClaim> (*registers)(const LoadedPage& view);
  std::vector<TimingClaim> (*timings)(const LoadedPage& view);  // nullptr: no timing figures
  std::vector<FigureClaim> (*figures)(const LoadedPage& view);  // nullptr: none from registers
  // A text a user would type into one of the page's edits; nullopt: any number.
  std::optional<std::string> (*typed)(const Dialog& page, int edit, Rng& rng);
};

const std::vector<HardwarePage>& HardwarePages();
const HardwarePage* FindHardwarePage(PageId id);

// The page makers, one per page (or pair of pages built alike).
std::vector<RegisterClaim> PortRegisterClaims(const LoadedPage& view);
std::vector<RegisterClaim> ExtIntRegisterClaims(const LoadedPage& view);
std::vector<RegisterClaim> Timer0RegisterClaims(const LoadedPage& view);
std::vector<RegisterClaim> Timer2RegisterClaims(const LoadedPage& view);
std::vector<RegisterClaim> AdcRegisterClaims(const LoadedPage& view);
std::vector<FigureClaim> AdcFigures(const LoadedPage& view);
std::vector<RegisterClaim> SpiRegisterClaims(const LoadedPage& view);
std::vector<FigureClaim> SpiFigures(const LoadedPage& view);
std::vector<RegisterClaim> UsartRegisterClaims(const LoadedPage& view);
std::vector<FigureClaim> UsartFigures(const LoadedPage& view);
std::vector<RegisterClaim> TwiRegisterClaims(const LoadedPage& view);
std::vector<FigureClaim> TwiFigures(const LoadedPage& view);
std::vector<RegisterClaim> ComparatorRegisterClaims(const LoadedPage& view);
std::vector<RegisterClaim> WatchdogRegisterClaims(const LoadedPage& view);
std::vector<TimingClaim> WatchdogTimings(const LoadedPage& view);
std::vector<RegisterClaim> Timer1RegisterClaims(const LoadedPage& view);
std::vector<TimingClaim> Timer1Timings(const LoadedPage& view);
std::optional<std::string> Timer1Typed(const Dialog& page, int edit, Rng& rng);
std::vector<TimingClaim> Timer0Timings(const LoadedPage& view);
std::vector<TimingClaim> Timer2Timings(const LoadedPage& view);
std::optional<std::string> TimerTyped(const Dialog& page, int edit, Rng& rng);
std::optional<std::string> Timer2Typed(const Dialog& page, int edit, Rng& rng);

// Helpers for the makers: the selected item's index and text as a control shows them.
int SelectionOf(const Dialog& page, int list);
std::string Shown(const Dialog& page, int id);
// A register edit's " 0x%02X"; nullopt for any other text.
std::optional<int> RegisterEdit(const Dialog& page, int edit);
// A timer's clock list item as a division factor ("64"); nullopt for no clock or a pin.
std::optional<double> DividerOf(const Dialog& page, int list);

}  // namespace megainit::test
