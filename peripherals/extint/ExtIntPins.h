// The pins the ExtInt page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/extint/ExtIntSettings.h"

namespace megainit {

std::vector<PinUse> ExtIntPinUses(const ExtIntSettings& s, const Device& device);

}  // namespace megainit
