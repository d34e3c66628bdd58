// The pins the Timer0 page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/timer0/Timer0Settings.h"

namespace megainit {

std::vector<PinUse> Timer0PinUses(const Timer0Settings& s, const Device& device);

}  // namespace megainit
