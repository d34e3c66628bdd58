// The pins the Twi page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/twi/TwiSettings.h"

namespace megainit {

std::vector<PinUse> TwiPinUses(const TwiSettings& s, const Device& device);

}  // namespace megainit
