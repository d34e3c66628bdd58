#include "peripherals/timer0/Timer0Pins.h"

#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer8/CompareOutput.h"

namespace megainit {

// The ATmega8's Timer0 has no compare unit; sources 6 and 7 count the T0 pin.
std::vector<PinUse> Timer0PinUses(const Timer0Settings& s, const Device& device) {
  std::vector<PinUse> pins;
  if (device.hasTimer0Compare && CompareOutputDrives(s.mode, s.outputAction)) {
    pins.push_back({PinFunction::kOc0, PinNeed::kOutput, Timer8Page::kOutputList});
  }
  if (s.clockSource == 6 || s.clockSource == 7) {
    pins.push_back({PinFunction::kT0, PinNeed::kInput, Timer8Page::kClockList});
  }
  return pins;
}

}  // namespace megainit
