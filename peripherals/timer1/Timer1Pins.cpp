#include "peripherals/timer1/Timer1Pins.h"

#include "peripherals/timer1/Timer1Mode.h"
#include "peripherals/timer1/Timer1Page.h"

namespace megainit {
namespace {

// The compare outputs as the data sheet's COM1x tables have them: action 1 toggles OC1A
// in the non-PWM modes and in WGM 9, 11 and 15 only, OC1B in the non-PWM modes only;
// actions 2 and 3 drive the pin in every mode.
bool OutputDrives(int mode, int action, bool channelA) {
  if (action == 2 || action == 3) return true;
  if (action != 1) return false;
  bool pwm = timer1::IsFixedTopPwm(mode) || (mode >= 8 && mode <= 11) || mode == 14 || mode == 15;
  if (!pwm) return true;
  return channelA && (mode == 9 || mode == 11 || mode == 15);
}

}  // namespace

std::vector<PinUse> Timer1PinUses(const Timer1Settings& s, const Device& /*device*/) {
  using P = Timer1Page;
  std::vector<PinUse> pins;
  if (OutputDrives(s.mode, s.outputA, true)) {
    pins.push_back({PinFunction::kOc1a, PinNeed::kOutput, P::kOutputAList});
  }
  if (OutputDrives(s.mode, s.outputB, false)) {
    pins.push_back({PinFunction::kOc1b, PinNeed::kOutput, P::kOutputBList});
  }
  if (s.clockSource == 6 || s.clockSource == 7) {
    pins.push_back({PinFunction::kT1, PinNeed::kInput, P::kClockList});
  }
  // Where ICR1 is TOP the capture input is off; elsewhere its interrupt reads ICP1.
  if (s.ticie1 != 0 && !timer1::HasTopInIcr1(s.mode)) {
    pins.push_back({PinFunction::kIcp1, PinNeed::kInput, P::kTicie1Check});
  }
  return pins;
}

}  // namespace megainit
