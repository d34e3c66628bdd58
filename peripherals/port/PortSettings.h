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

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) { visit(s.values); }
  Bytes Pack() const { return PackRecord(*this); }
  static PortSettings Unpack(RecordView bytes) { return UnpackRecord<PortSettings>(bytes); }
};

}  // namespace megainit
