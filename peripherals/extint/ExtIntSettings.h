// The external interrupts record (key "int"): the trigger item of INT0, INT1 and INT2,
// one signed 32-bit field each, as the three lists' selection indices.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct ExtIntSettings {
  static constexpr std::size_t kSize = 12;

  std::int32_t int0 = 0;  // 0 unused, 1 low level, 2 any change, 3 falling, 4 rising
  std::int32_t int1 = 0;  // as int0
  std::int32_t int2 = 0;  // 0 unused, 1 falling, 2 rising

  Bytes Pack() const { return RecordWriter(kSize).I32(int0).I32(int1).I32(int2).Take(); }
  static ExtIntSettings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    ExtIntSettings s;
    s.int0 = r.I32();
    s.int1 = r.I32();
    s.int2 = r.I32();
    return s;
  }

  friend bool operator==(const ExtIntSettings&, const ExtIntSettings&) = default;
};

}  // namespace megainit
