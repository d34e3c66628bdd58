#pragma once

#include <cstdint>

#include "core/CodeFragment.h"
#include "peripherals/timer2/Timer2Settings.h"

namespace megainit {

// The values timer2_init writes.
struct Timer2Registers {
  std::uint8_t tccr2 = 0;
  std::uint8_t assr = 0;
  std::uint8_t tcnt2 = 0;
  std::uint8_t ocr2 = 0;
  std::uint8_t timsk = 0;  // ORed into TIMSK

  friend bool operator==(const Timer2Registers&, const Timer2Registers&) = default;
};

// Timer2 is the same on all three devices.
Timer2Registers ComputeTimer2Registers(const Timer2Settings& settings);

// timer2_init (ASSR written also when AS2 is clear), then the compare and the overflow
// ISR stubs of the enabled interrupts (ICC pragma form, ATmega32 vectors); the overflow
// stub reloads TCNT2 in normal mode only.
CodeFragment GenerateTimer2Code(const Timer2Settings& settings);

}  // namespace megainit
