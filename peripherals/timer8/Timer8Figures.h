// The figures of an 8-bit timer's result line, from the values the page's record holds.
#pragma once

#include <optional>

namespace megainit {

// The error the result line shows, as it shows it; none where it shows none: a PWM mode,
// no clock (divider 0 or a timer clock of 0 Hz), a pin clock (divider 0), a time of 0,
// or nothing found for the time and unit.
std::optional<double> Timer8ResultError(int mode, int divider, int timerClockHz, int unit,
                                        double timeValue);

}  // namespace megainit
