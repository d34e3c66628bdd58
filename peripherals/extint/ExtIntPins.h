// The pins the ExtInt page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/extint/ExtIntSettings.h"

namespace megainit {

std::vector<PinUse> ExtIntPinUses(const ExtIntSettings& s, const std::string& device);

}  // namespace megainit
