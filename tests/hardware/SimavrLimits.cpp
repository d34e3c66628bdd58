#include "hardware/SimavrLimits.h"

namespace megainit::test {

std::string SimavrLimit(const TimerSetup& setup, Figure figure) {
  if (setup.timer == '0' && setup.device != "M8" && setup.mode == 2) return kTimer0CtcLimit;
  if (setup.mode == 1) return kPhaseCorrectLimit;
  if (setup.timer == '2' && setup.clockSource == 3) return kTimer2Clk32Limit;
  if (setup.asyncHz != 0 && setup.asyncHz != 32768) return kToscLimit;
  bool pwmFigure = figure == Figure::kPwmPeriod || figure == Figure::kPwmHighTime;
  if (pwmFigure && setup.mode == 3 && setup.ocr == 255) return kFastPwmMaxLimit;
  if (figure == Figure::kOverflowInterval && setup.reload == 0xFF) return kReloadFfLimit;
  return {};
}

}  // namespace megainit::test
