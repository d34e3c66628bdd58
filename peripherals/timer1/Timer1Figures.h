// The figures the Timer1 page derives from its settings and the crystal.
#pragma once

#include <array>
#include <vector>

#include "core/Device.h"
#include "core/PageFigure.h"
#include "peripherals/timer1/Timer1Settings.h"

namespace megainit {

// The prescaler's division factor by clock source 0-5 (no clock, then 1 to 1024); 6 and
// 7 count the T1 pin.
inline constexpr std::array<int, 6> kTimer1Dividers{0, 1, 8, 64, 256, 1024};

// The result line's error.
std::vector<PageFigure> Timer1Figures(const Timer1Settings& s, double crystalMhz,
                                      const Device& device);

}  // namespace megainit
