#include "peripherals/timer1/Timer1Figures.h"

#include "core/CrystalHz.h"
#include "peripherals/timer1/Timer1Clock.h"
#include "peripherals/timer1/Timer1Mode.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer8/TimeUnit.h"

namespace megainit {

// As the page's search: a prescaled clock, a time above 0 in a unit of the list, and a
// mode of the list but the reserved one; an error too large to print is not shown.
std::vector<PageFigure> Timer1Figures(const Timer1Settings& s, double crystalMhz,
                                      const Device& /*device*/) {
  if (s.clockSource < 1 || s.clockSource > 5) return {};
  timer1::Clock clock(CrystalHz(crystalMhz),
                      kTimer1Dividers[static_cast<std::size_t>(s.clockSource)]);
  if (!clock.Known() || !(s.timeValue > 0) || !timer1::IsUnit(s.unit)) return {};
  if (s.mode == timer1::kReservedMode || !timer1::IsMode(s.mode)) return {};
  timer1::NearestCount found = clock.FindNearestCount(s.mode, s.unit, s.timeValue);
  if (!IsPrintableFigure(found.achieved) || !IsPrintableFigure(found.error)) return {};
  return {{FigureKind::kNearestError, Timer1Page::kResultLine, AsPrinted(found.error, 3)}};
}

}  // namespace megainit
