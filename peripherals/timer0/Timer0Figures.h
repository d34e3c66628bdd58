// The figures the Timer0 page derives from its settings and the crystal.
#pragma once

#include <array>
#include <vector>

#include "core/Device.h"
#include "core/PageFigure.h"
#include "peripherals/timer0/Timer0Settings.h"

namespace megainit {

// The prescaler's division factor by clock source; 0 for no clock and the T0 pin (6, 7).
inline constexpr std::array<int, 8> kTimer0Dividers{0, 1, 8, 64, 256, 1024, 0, 0};

// The result line's error.
std::vector<PageFigure> Timer0Figures(const Timer0Settings& s, double crystalMhz,
                                      const Device& device);

}  // namespace megainit
