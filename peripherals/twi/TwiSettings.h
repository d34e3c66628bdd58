// The TWI record (key "twi"), 40 bytes: signed 32-bit fields and the wanted bit rate as
// a double, little-endian, with a reserved word at the end that carries nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct TwiSettings {
  static constexpr std::size_t kSize = 40;

  // The defaults are what a fresh page holds before it knows the crystal.
  std::int32_t prescaler = 0;  // TWPS1:0, the index of 1, 4, 16, 64
  std::int32_t twbr = 0;       // found by the last bit-rate search
  double rate = 1.0;           // the wanted bit rate, in the unit below
  std::int32_t unit = 1;       // 0 Hz, 1 KHz
  std::int32_t twar = 0;       // slave address in bits 7..1, TWGCE in bit 0
  std::int32_t twea = 0;
  std::int32_t twen = 0;
  std::int32_t twie = 0;

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.prescaler, s.twbr, s.rate, s.unit, s.twar, s.twea, s.twen, s.twie, Reserved{4});
  }
  Bytes Pack() const { return PackRecord(*this); }
  static TwiSettings Unpack(RecordView bytes) { return UnpackRecord<TwiSettings>(bytes); }

  // Bitwise on the rate, so that a record holding NaN still equals itself.
  friend bool operator==(const TwiSettings& a, const TwiSettings& b) {
    return a.Pack() == b.Pack();
  }
};

}  // namespace megainit
