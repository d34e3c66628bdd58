// The pins the Usart page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/usart/UsartSettings.h"

namespace megainit {

std::vector<PinUse> UsartPinUses(const UsartSettings& s, const Device& device);

}  // namespace megainit
