#pragma once

#include <cstdint>

#include "core/CodeFragment.h"
#include "peripherals/twi/TwiSettings.h"

namespace megainit {

// The values twi_init writes.
struct TwiRegisters {
  std::uint8_t twbr = 0;
  std::uint8_t twar = 0;
  std::uint8_t twsr = 0;  // ORed in: TWPS1:0
  std::uint8_t twcr = 0;

  friend bool operator==(const TwiRegisters&, const TwiRegisters&) = default;
};

// A prescaler index outside 0-3 counts as 0 (no prescaling).
TwiRegisters ComputeTwiRegisters(const TwiSettings& settings);

// twi_init, then, with TWIE, the twi_isr skeleton (ICC pragma form, ATmega32 vector)
// and the bus functions that only start an action; without TWIE the bus functions that
// wait for the bus and return its status. The declarations are those of the six bus
// functions of the family.
CodeFragment GenerateTwiCode(const TwiSettings& settings);

}  // namespace megainit
