#pragma once

#include <cstdint>

#include "core/CodeFragment.h"
#include "peripherals/timer1/Timer1Settings.h"

namespace megainit {

// The control values timer1_init writes.
struct Timer1Registers {
  std::uint8_t timsk = 0;  // ORed into TIMSK
  std::uint8_t tccr1a = 0;
  std::uint8_t tccr1b = 0;

  friend bool operator==(const Timer1Registers&, const Timer1Registers&) = default;
};

// COM1A1:0 and COM1B1:0, FOC1A/B and WGM11:10 in TCCR1A; ICNC1, ICES1, WGM13:12 and
// CS12:10 in TCCR1B. An index outside its list (only a hand-edited file holds one)
// counts as item 0, so that it cannot spill into the neighbouring bits.
Timer1Registers ComputeTimer1Registers(const Timer1Settings& settings);

// timer1_init, then the capture, compare A, compare B and overflow stubs of the enabled
// interrupts (ICC pragma form, ATmega32 vectors). Only normal mode reloads TCNT1 in the
// overflow stub: in every other mode a reload would lengthen the period.
CodeFragment GenerateTimer1Code(const Timer1Settings& settings);

}  // namespace megainit
