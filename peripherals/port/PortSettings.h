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

  Bytes Pack() const {
    RecordWriter w(kSize);
    for (std::uint32_t v : values) w.U32(v);
    return w.Take();
  }
  static PortSettings Unpack(std::span<const std::uint8_t> bytes) {
    PortSettings s;
    RecordReader r(bytes);
    for (std::uint32_t& v : s.values) v = r.U32();
    return s;
  }
};

}  // namespace megainit
