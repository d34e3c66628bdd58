// The pins the Comparator page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/comparator/ComparatorSettings.h"

namespace megainit {

std::vector<PinUse> ComparatorPinUses(const ComparatorSettings& s, const Device& device);

}  // namespace megainit
