// The figures the Timer2 page derives from its settings and the crystal.
#pragma once

#include <array>
#include <vector>

#include "core/Device.h"
#include "core/PageFigure.h"
#include "peripherals/timer2/Timer2Settings.h"

namespace megainit {

// The prescaler's division factor by clock source; 0 for no clock.
inline constexpr std::array<int, 8> kTimer2Dividers{0, 1, 8, 32, 64, 128, 256, 1024};

// The TOSC1 frequency list: Hz, KHz, MHz.
enum ToscUnit : int { kToscHz = 0, kToscKhz = 1, kToscMhz = 2 };
double ToscToHz(double v, int unit);

// The timer clock in whole Hz: the TOSC1 frequency with AS2, else the crystal.
int Timer2ClockHz(const Timer2Settings& s, double crystalMhz);

// The result line's error.
std::vector<PageFigure> Timer2Figures(const Timer2Settings& s, double crystalMhz,
                                      const Device& device);

}  // namespace megainit
