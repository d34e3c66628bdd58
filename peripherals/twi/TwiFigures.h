// The figures the TWI page derives from its settings and the crystal.
#pragma once

#include <vector>

#include "core/Device.h"
#include "core/PageFigure.h"
#include "peripherals/twi/TwiSettings.h"

namespace megainit {

// The TWBR the code writes, and the nearest-rate line's error; no error where the line
// shows only the rate TWBR gives (no usable wanted rate) or an error too large to print.
std::vector<PageFigure> TwiFigures(const TwiSettings& s, double crystalMhz, const Device& device);

}  // namespace megainit
