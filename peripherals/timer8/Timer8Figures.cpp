/*
 * Runs the page's own count search on plain record values, which yields the result line's error
 * without a page.
 */
#include "peripherals/timer8/Timer8Figures.h"

#include "core/PageFigure.h"
#include "peripherals/timer8/CountSearch.h"
#include "peripherals/timer8/Timer8Texts.h"

namespace megainit {

std::optional<double> Timer8ResultError(int mode, int divider, int timerClockHz, int unit,
                                        double timeValue) {
  if (IsPwmMode(mode) || timeValue == 0 || divider <= 0 || timerClockHz <= 0) return std::nullopt;
  // At 8000000 Hz, divider 8 and 100 us in normal mode, n is 99 and the error 0.
  CountSearch search = SearchNearestCount(timerClockHz, divider, mode == kModeCtc, unit, timeValue);
  if (search.outcome != CountSearch::Outcome::kFound) return std::nullopt;
  // Three decimals, as in the result line's %.3f%%.
  return AsPrinted(search.error, 3);
}

}  // namespace megainit
