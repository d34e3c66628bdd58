// The pins the Comparator page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/comparator/ComparatorSettings.h"

namespace megainit {

std::vector<PinUse> ComparatorPinUses(const ComparatorSettings& s, const std::string& device);

}  // namespace megainit
