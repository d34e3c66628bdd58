// The I/O ports record (key "port"): DDRA-DDRD then PORTA-PORTD, one 32-bit field each.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct PortSettings {
  static constexpr std::size_t kSize = 32;
  enum Register : std::size_t { kDdrA, kDdrB, kDdrC, kDdrD, kPortA, kPortB, kPortC, kPortD };

  std::array<std::uint32_t, 8> values{};

  Bytes Pack() const { return PackWords(values); }
  static PortSettings Unpack(std::span<const std::uint8_t> bytes) {
    return {UnpackWords<std::uint32_t, 8>(bytes)};
  }
};

}  // namespace megainit
