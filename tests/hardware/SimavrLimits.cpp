/*
 * Names the first simavr limit that a timer set-up and figure run into, so the order of the tests
 * decides which reason is given when several apply.
 */
#include "hardware/SimavrLimits.h"

namespace megainit::test {

std::string SimavrLimit(const TimerSetup& setup, Figure figure) {
  if (setup.timer == '0' && setup.device != "M8" && setup.mode == TimerMode::kCtc) {
    return kTimer0CtcLimit;
  }
  if (setup.timer == '1' && setup.wgm == 12) return kTimer1IcrCtcLimit;
  if (setup.mode == TimerMode::kPhaseCorrectPwm) return kPhaseCorrectLimit;
  if (setup.timer == '2' && setup.clockSource == 3) return kTimer2Clk32Limit;
  if (setup.asyncHz != 0 && setup.asyncHz != 32768) return kToscLimit;
  // Only figures measured on the output suffer when OCR equals TOP; overflow intervals pass this
  // test.
  bool pwmFigure = figure == Figure::kPwmPeriod || figure == Figure::kPwmHighTime;
  if (pwmFigure && setup.mode == TimerMode::kFastPwm && setup.ocr == setup.top) {
    return kFastPwmMaxLimit;
  }
  bool reloaded = figure == Figure::kOverflowInterval || figure == Figure::kReloadTogglePeriod;
  if (reloaded && setup.reload == setup.maxCount) return kReloadFfLimit;
  return {};
}

}  // namespace megainit::test
