#include "peripherals/timer2/Timer2Pins.h"

#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/timer8/CompareOutput.h"

namespace megainit {

// The asynchronous clock takes both TOSC pins for its crystal.
std::vector<PinUse> Timer2PinUses(const Timer2Settings& s, const Device& /*device*/) {
  std::vector<PinUse> pins;
  if (CompareOutputDrives(s.mode, s.outputAction)) {
    pins.push_back({PinFunction::kOc2, PinNeed::kOutput, Timer8Page::kOutputList});
  }
  if (s.async != 0) {
    pins.push_back({PinFunction::kTosc1, PinNeed::kTaken, Timer2Page::kAsyncCheck});
    pins.push_back({PinFunction::kTosc2, PinNeed::kTaken, Timer2Page::kAsyncCheck});
  }
  return pins;
}

}  // namespace megainit
