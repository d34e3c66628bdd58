// Where simavr 1.6 does not run a timer as the data sheet says. Each limit here is shown
// by a firmware of its own in SimavrLimitsTest; the suite skips, naming the limit, every
// figure that would rest on one.
#pragma once

#include <string>

#include "hardware/Claims.h"

namespace megainit::test {

inline constexpr const char* kTimer0CtcLimit = "simavr 1.6 runs Timer0's CTC mode as normal mode";
inline constexpr const char* kPhaseCorrectLimit = "simavr 1.6 has no phase-correct PWM";
inline constexpr const char* kTimer2Clk32Limit = "simavr 1.6 runs Timer2's clk/32 at clk/16";
inline constexpr const char* kToscLimit =
    "simavr 1.6 fixes the TOSC1 clock at 32768 Hz, the page has another";
inline constexpr const char* kFastPwmMaxLimit =
    "simavr 1.6 inverts a fast-PWM output whose OCR equals TOP";
inline constexpr const char* kReloadFfLimit =
    "simavr 1.6 runs a whole period after a TCNT reload of its top (0xFF, 0xFFFF)";
inline constexpr const char* kTimer1IcrCtcLimit =
    "simavr 1.6 takes OCR1A, not ICR1, as TOP in Timer1's CTC mode 12";
inline constexpr const char* kStoppedTcntLimit =
    "simavr 1.6 starts a timer from 0, forgetting the TCNT written while it was stopped";
inline constexpr const char* kWatchdogPrescalerLimit =
    "simavr 1.6 takes the ATmega16/32 watchdog's new WDP bits only after a change-enable "
    "sequence, which those data sheets do not ask for";
inline constexpr const char* kExtIntLowLimit =
    "simavr 1.6 keeps firing an external interrupt whose pin is low after its sense changes";

// simavr 1.6 also converts a TCNT write of R into a phase of R·256/255 counts (R·65536/65535
// on Timer1) and starts counting from the write; the overflow check takes both out
// (TimingCheck.h).

enum class TimerMode { kNormal, kCtc, kFastPwm, kPhaseCorrectPwm };

struct TimerSetup {
  char timer = '0';
  std::string device;
  TimerMode mode = TimerMode::kNormal;
  int wgm = 0;          // the WGM bits
  int clockSource = 0;  // the CS bits
  double asyncHz = 0;   // Timer2's TOSC1 clock while AS2 is set, else 0
  int ocr = 0;          // of the output the figure is about
  int top = 255;        // the counter's TOP in that mode
  int reload = 0;       // TCNT as the overflow handler reloads it
  int maxCount = 255;   // 0xFF, or 0xFFFF for Timer1
};

// The limit a figure of this timer set-up runs into; empty when simavr shows it as a chip
// would.
std::string SimavrLimit(const TimerSetup& setup, Figure figure);

}  // namespace megainit::test
