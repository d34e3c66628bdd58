// The information box of the Timer1 page for a waveform mode under a prescaled clock:
// where TOP lies and when the overflow flag is set, a usage note, and the figures the
// mode can reach with the clock.
#pragma once

#include <string>

#include "peripherals/timer1/Timer1Clock.h"

namespace megainit::timer1 {

// Empty for an index outside the mode list. Without a known clock the figures are left
// out.
std::string DescribeMode(const Clock& clock, int mode);

// The PWM frequency and period of a fixed TOP: N x (top + 1) steps in fast PWM,
// 2 x N x top steps in phase correct PWM.
std::string FastPwmText(const Clock& clock, int top);
std::string PhaseCorrectPwmText(const Clock& clock, int top);

}  // namespace megainit::timer1
