// The pins the Adc page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/adc/AdcSettings.h"

namespace megainit {

std::vector<PinUse> AdcPinUses(const AdcSettings& s, const std::string& device);

}  // namespace megainit
