/*
 * Finds the clock source's division factor and hands it, with the mode and the wanted time, to the
 * shared 8-bit timer calculation, whose error becomes the page's one figure.
 */
#include "peripherals/timer0/Timer0Figures.h"

#include "core/CrystalHz.h"
#include "peripherals/timer8/TimeUnit.h"
#include "peripherals/timer8/Timer8Figures.h"
#include "peripherals/timer8/Timer8Page.h"

namespace megainit {

std::vector<PageFigure> Timer0Figures(const Timer0Settings& s, double crystalMhz,
                                      const Device& /*device*/) {
  // A record index outside 0 to 7 counts as divider 0, like no clock.
  bool known = s.clockSource >= 0 && s.clockSource < static_cast<int>(kTimer0Dividers.size());
  int divider = known ? kTimer0Dividers[static_cast<std::size_t>(s.clockSource)] : 0;
  std::optional<double> error =
      Timer8ResultError(s.mode, divider, CrystalHz(crystalMhz), s.unit, s.timeValue);
  if (!error) return {};
  return {{FigureKind::kNearestError, Timer8Page::kResultLine, *error}};
}

}  // namespace megainit
