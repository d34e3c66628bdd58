// The pins the Timer2 page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/timer2/Timer2Settings.h"

namespace megainit {

std::vector<PinUse> Timer2PinUses(const Timer2Settings& s, const Device& device);

}  // namespace megainit
