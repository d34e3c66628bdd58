// The pins the Spi page's settings use on a device.
#pragma once

#include <string>
#include <vector>

#include "core/PinUse.h"
#include "peripherals/spi/SpiSettings.h"

namespace megainit {

std::vector<PinUse> SpiPinUses(const SpiSettings& s, const std::string& device);

}  // namespace megainit
