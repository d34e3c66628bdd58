// The pins the Adc page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/adc/AdcSettings.h"

namespace megainit {

std::vector<PinUse> AdcPinUses(const AdcSettings& s, const Device& device);

}  // namespace megainit
