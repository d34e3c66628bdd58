// When an 8-bit timer's compare output drives its pin.
#pragma once

#include "peripherals/timer8/Timer8Texts.h"

namespace megainit {

// In the non-PWM modes for every action but "disconnected", in the PWM modes for the
// clear and set actions (action 1 is reserved there and leaves the pin to the port).
inline bool CompareOutputDrives(int mode, int action) {
  if (action <= 0 || action > 3) return false;
  return !IsPwmMode(mode) || action >= 2;
}

}  // namespace megainit
