// The external interrupts record (key "int"): the trigger item of INT0, INT1 and INT2,
// one signed 32-bit field each, as the three lists' selection indices.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct ExtIntSettings {
  static constexpr std::size_t kSize = 12;
  friend bool operator==(const ExtIntSettings&, const ExtIntSettings&) = default;

  std::int32_t int0 = 0;  // 0 unused, 1 low level, 2 any change, 3 falling, 4 rising
  std::int32_t int1 = 0;  // as int0
  std::int32_t int2 = 0;  // 0 unused, 1 falling, 2 rising

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) { visit(s.int0, s.int1, s.int2); }
  Bytes Pack() const { return PackRecord(*this); }
  static ExtIntSettings Unpack(RecordView bytes) { return UnpackRecord<ExtIntSettings>(bytes); }
};

}  // namespace megainit
