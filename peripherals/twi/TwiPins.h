// The pins the Twi page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/twi/TwiSettings.h"

namespace megainit {

std::vector<PinUse> TwiPinUses(const TwiSettings& s, const std::string& device);

}  // namespace megainit
