// The pins the Timer1 page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/timer1/Timer1Settings.h"

namespace megainit {

std::vector<PinUse> Timer1PinUses(const Timer1Settings& s, const Device& device);

}  // namespace megainit
