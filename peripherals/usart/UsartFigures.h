// The figures the USART page derives from its settings and the crystal.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PageFigure.h"
#include "peripherals/usart/UsartSettings.h"

namespace megainit {

// The baud message's error of the UBRR held against the wanted rate.
std::vector<PageFigure> UsartFigures(const UsartSettings& s, double crystalMhz,
                                     const Device& device);

}  // namespace megainit
