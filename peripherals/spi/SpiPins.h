// The pins the Spi page's settings use on a device.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PinUse.h"
#include "peripherals/spi/SpiSettings.h"

namespace megainit {

std::vector<PinUse> SpiPinUses(const SpiSettings& s, const Device& device);

}  // namespace megainit
