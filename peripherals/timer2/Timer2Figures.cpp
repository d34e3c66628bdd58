/*
 * Works out how far the nearest reachable count misses the wanted time or frequency, as a figure
 * tied to the page's result line. The record's clock choice picks the frequency, its divider is
 * looked up, and the shared 8-bit timer code computes the error.
 */
#include "peripherals/timer2/Timer2Figures.h"

#include "core/CrystalHz.h"

#include "peripherals/timer8/TimeUnit.h"
#include "peripherals/timer8/Timer8Figures.h"
#include "peripherals/timer8/Timer8Page.h"

namespace megainit {

// A unit other than kHz or MHz counts as Hz; 32.768 kHz gives 32768.
double ToscToHz(double v, int unit) {
  return unit == kToscKhz ? v * 1000 : unit == kToscMhz ? v * 1000000 : v;
}

int Timer2ClockHz(const Timer2Settings& s, double crystalMhz) {
  if (s.async == 0) return CrystalHz(crystalMhz);
  return TruncateToHz(ToscToHz(s.toscFrequency, s.toscUnit));
}

std::vector<PageFigure> Timer2Figures(const Timer2Settings& s, double crystalMhz,
                                      const Device& /*device*/) {
  // An index outside the table yields divider 0 instead of an out-of-range read.
  bool known = s.clockSource >= 0 && s.clockSource < static_cast<int>(kTimer2Dividers.size());
  int divider = known ? kTimer2Dividers[static_cast<std::size_t>(s.clockSource)] : 0;
  std::optional<double> error =
      Timer8ResultError(s.mode, divider, Timer2ClockHz(s, crystalMhz), s.unit, s.timeValue);
  if (!error) return {};
  return {{FigureKind::kNearestError, Timer8Page::kResultLine, *error}};
}

}  // namespace megainit
