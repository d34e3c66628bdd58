// The watchdog and EEPROM page: an enabled watchdog is WDE with the prescaler in WDP2:0,
// and the firmware, which never resets it in its main loop, restarts after the time-out
// the prescaler item names.
#include <regex>

#include "hardware/HardwarePage.h"
#include "hardware/SimavrLimits.h"
#include "peripherals/watchdog/WatchdogPage.h"

namespace megainit::test {

using P = WatchdogPage;

std::vector<RegisterClaim> WatchdogRegisterClaims(const LoadedPage& view) {
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "看门狗与E2ROM");
  bool enabled = page.IsChecked(P::kEnableCheck);
  claims.Bit("WDTCR", "WDE", enabled, Shown(page, P::kEnableCheck));
  if (!enabled) {
    claims.MayBeUnwritten("WDTCR");  // no watchdog_init: the chip keeps WDE clear
  } else if (int prescaler = SelectionOf(page, P::kPrescalerList); prescaler >= 0) {
    claims.Field("WDTCR", {"WDP0", "WDP1", "WDP2"}, prescaler, Shown(page, P::kPrescalerList));
  }
  return claims.Take();
}

std::vector<TimingClaim> WatchdogTimings(const LoadedPage& view) {
  const Dialog& page = view.page;
  if (!page.IsChecked(P::kEnableCheck) || SelectionOf(page, P::kPrescalerList) < 0) return {};
  // "16K    溢出时间16.3ms" ... "2048K  溢出时间2.08s"
  static const std::regex kItem("溢出时间([0-9.]+)(ms|s)$");
  std::string item = page.SelectedText(P::kPrescalerList);
  std::smatch m;
  if (!std::regex_search(item, m, kItem)) return {};
  TimingClaim claim;
  claim.page = "看门狗与E2ROM";
  claim.figure = "watchdog time-out";
  claim.shown = Shown(page, P::kPrescalerList);
  claim.kind = Figure::kWatchdogTimeOut;
  claim.seconds = std::stod(m[1]) * (m[2] == "ms" ? 1e-3 : 1);
  // The data sheet's time-outs are typical ones, of an oscillator near 1 MHz at 5 V.
  claim.tolerance = 0.03;
  claim.countCycles = 0;
  if (view.device != "M8") claim.skip = kWatchdogPrescalerLimit;
  return {claim};
}

}  // namespace megainit::test
