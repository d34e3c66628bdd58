#pragma once

#include <cstdint>
#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/usart/UsartSettings.h"

namespace megainit {

// The values usart_init writes; ucsrc without URSEL, which the code ORs in.
struct UsartRegisters {
  std::uint8_t ucsra = 0;
  std::uint8_t ucsrb = 0;
  std::uint8_t ucsrc = 0;
  std::uint8_t ubrrl = 0;
  std::uint8_t ubrrh = 0;

  friend bool operator==(const UsartRegisters&, const UsartRegisters&) = default;
};

// The 12 bits of UBRR the chip has; the page keeps a loaded value to them as well.
inline std::int32_t UbrrBits(std::int32_t ubrr) {
  return ubrr & 0x0FFF;
}

// Flags count when non-zero; any mode or stop-bit index other than 0 means synchronous
// or two stop bits. A parity, character size or polarity index outside its list (only
// a hand-edited file holds one) counts as the chip's reset value: no parity, 8 data
// bits, polarity 0. UBRR keeps its 12 bits, so UBRRH never reaches the URSEL bit.
UsartRegisters ComputeUsartRegisters(const UsartSettings& settings);

// usart_init and the ISR stubs of the enabled interrupts, in the order receive, data
// register empty, transmit (ICC pragma form, ATmega32 vectors). The USART is the same
// on every device.
CodeFragment GenerateUsartCode(const UsartSettings& settings, const Device& device);

}  // namespace megainit
