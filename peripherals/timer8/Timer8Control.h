// The control register (TCCR0 or TCCR2) of an 8-bit timer from its record's fields, and
// what it means for the overflow interrupt stub.
#pragma once

#include <cstdint>

#include <string>

#include "core/Format.h"
#include "peripherals/timer8/Timer8English.h"

namespace megainit {

// FOC in bit 7, WGM0 in bit 6, COM1:0 in bits 5:4, WGM1 in bit 3, CS2:0 in bits 2:0. A
// clock source or output action outside its list (only a hand-edited file holds one)
// counts as item 0, so that it cannot spill into the neighbouring bits; a mode outside
// 0-3 sets no WGM bit, as mode 0 does.
inline std::uint8_t Timer8ControlValue(std::int32_t mode, std::int32_t action, std::int32_t source,
                                       bool force) {
  static constexpr std::uint8_t kModeBits[4] = {0x00, 0x40, 0x08, 0x48};
  unsigned value = 0;
  if (source >= 0 && source <= 7) value += static_cast<unsigned>(source);
  if (action >= 0 && action <= 3) value += static_cast<unsigned>(action) * 16;
  if (mode >= 0 && mode <= 3) value += kModeBits[mode];
  if (force) value += 0x80;
  return static_cast<std::uint8_t>(value);
}

// The body line of the overflow stub for the control value the init function writes.
// Reloading the counter is how normal mode (no WGM bit) sets its interval; in CTC and
// the PWM modes a write to the counter inside the handler restarts the count a handler
// latency late and lengthens every period, so there the stub says not to write it.
inline std::string OverflowStubLine(const char* counter, std::uint8_t control,
                                    std::uint8_t reload) {
  if ((control & 0x48) == 0) return Format(" %s = 0x%02X;\r\n", counter, unsigned{reload});
  constexpr Translator<kTimer8English> Tr;
  return Format(Tr(" //此模式下勿改写%s,否则会改变周期\r\n"), counter);
}

}  // namespace megainit
