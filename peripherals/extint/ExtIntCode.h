#pragma once

#include <cstdint>
#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/extint/ExtIntSettings.h"

namespace megainit {

// The values int_init ORs into the registers.
struct ExtIntRegisters {
  std::uint8_t mcucr = 0;
  std::uint8_t mcucsr = 0;
  std::uint8_t gicr = 0;

  friend bool operator==(const ExtIntRegisters&, const ExtIntRegisters&) = default;
};

// A trigger index outside its list (only a hand-edited file holds one) counts as
// "not used"; on a device without INT2 (the ATmega8) the INT2 field is ignored whatever it holds.
ExtIntRegisters ComputeExtIntRegisters(const ExtIntSettings& settings, const Device& device);

// int_init and one ISR stub per interrupt in use (ICC pragma form, ATmega32 vectors).
CodeFragment GenerateExtIntCode(const ExtIntSettings& settings, const Device& device);

}  // namespace megainit
