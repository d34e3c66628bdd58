#pragma once

#include <cstdint>
#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/timer0/Timer0Settings.h"

namespace megainit {

// The values timer0_init writes.
struct Timer0Registers {
  std::uint8_t tccr0 = 0;
  std::uint8_t tcnt0 = 0;
  std::uint8_t ocr0 = 0;
  std::uint8_t timsk = 0;  // ORed into TIMSK

  friend bool operator==(const Timer0Registers&, const Timer0Registers&) = default;
};

// Where Timer0 has no compare unit (the ATmega8), only CS02:00 and TOIE0 count, whatever
// the record says (a hand-edited file can ask for more).
Timer0Registers ComputeTimer0Registers(const Timer0Settings& settings, const Device& device);

// timer0_init, then the compare and the overflow ISR stubs of the enabled interrupts
// (ICC pragma form, ATmega32 vectors); the overflow stub reloads TCNT0 in normal mode
// only. Without a compare unit there is no OCR0 line and no compare stub.
CodeFragment GenerateTimer0Code(const Timer0Settings& settings, const Device& device);

}  // namespace megainit
