// The pins the Timer0 page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/timer0/Timer0Settings.h"

namespace megainit {

std::vector<PinUse> Timer0PinUses(const Timer0Settings& s, const std::string& device);

}  // namespace megainit
