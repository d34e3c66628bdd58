// The result line of the nearest-count search and the duty and phase texts of the two
// compare outputs of Timer/Counter1. A lone "\r" is the text boxes' line break.
#pragma once

#include <string>

namespace megainit::timer1 {

// The achieved value in its unit and the error in percent; empty for a unit outside
// the list.
std::string ResultLineText(int unit, double achieved, double error);

// Output `channel` ('A' or 'B') in a PWM mode: action is the output list's index
// (COM1x1:0), position and maximum the slider's, periodUs the PWM period.
std::string DutyText(char channel, int mode, int action, int position, int maximum,
                     double periodUs);

// The phase shift of the toggled output `channel` against the TOP match in a CTC mode;
// maximum is the TOP count.
std::string PhaseShiftText(char channel, int position, int maximum);

}  // namespace megainit::timer1
