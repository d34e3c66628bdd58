// The pins the Usart page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/usart/UsartSettings.h"

namespace megainit {

std::vector<PinUse> UsartPinUses(const UsartSettings& s, const std::string& device);

}  // namespace megainit
