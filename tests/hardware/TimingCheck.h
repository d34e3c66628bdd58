// Measures a page's timing figure in a simulation and compares it with the claim.
#pragma once

#include <string>

#include "hardware/Claims.h"
#include "hardware/SimTrace.h"

namespace megainit::test {

inline constexpr const char* kLatencyReason =
    "the overflow handler reloads TCNT a count or more after the overflow: a chip loses "
    "those counts as well";

inline constexpr const char* kHandlerTooSlowReason =
    "the compare interrupts come faster than their handler runs: a chip misses them as well";

inline constexpr const char* kBusyReason =
    "other interrupt handlers keep the chip busy and this one never gets its turn, on a chip "
    "as well";

inline constexpr const char* kTooShortReason =
    "an interval of fewer than 32 CPU cycles, finer than the simulated events can be timed";

struct TimingOutcome {
  enum class Result { kMatched, kMismatch, kSkipped };
  Result result = Result::kSkipped;
  std::string reason;   // why skipped, or what did not match
  double observed = 0;  // seconds: the mean measured interval
  double error = 0;     // its error relative to the claim
  int samples = 0;
};

// simavr 1.6 starts counting at a TCNT write and puts a written R at ⌊R·T/M⌋ cycles of the
// period of T = M + 1 counts (M = 0xFF or 0xFFFF: TOP M where the counter has M + 1
// states): the interval from the write to the next overflow lacks this many cycles of a
// chip's (M + 1 - R) counts.
double SimavrReloadCorrection(int reload, double countCycles, int maxCount = 255);

// CPU cycles a simulation must run past the main loop to show the figure.
double CyclesNeeded(const TimingClaim& claim, double hz);

// interruptSkip: why handlers cannot be relied on in this case (an interrupt that keeps
// firing); empty when they can.
TimingOutcome CheckTiming(const TimingClaim& claim, const SimTrace& trace, double hz,
                          const std::string& interruptSkip);

}  // namespace megainit::test
