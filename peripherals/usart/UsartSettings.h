// The USART record (key "usart"), 56 bytes: fourteen signed 32-bit little-endian fields.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct UsartSettings {
  static constexpr std::size_t kSize = 56;
  friend bool operator==(const UsartSettings&, const UsartSettings&) = default;

  // The defaults are what a fresh page holds before it knows the crystal.
  std::int32_t mode = 0;      // 0 asynchronous, 1 synchronous (UMSEL)
  std::int32_t parity = 2;    // UPM1:UPM0
  std::int32_t stopBits = 0;  // 0 one, 1 two (USBS)
  std::int32_t charSize = 7;  // UCSZ2:UCSZ0
  std::int32_t polarity = 0;  // UCPOL
  std::int32_t ubrr = 0;      // found by the last baud-rate search
  std::int32_t rxcie = 0;
  std::int32_t txcie = 0;
  std::int32_t udrie = 0;
  std::int32_t rxen = 0;
  std::int32_t txen = 0;
  std::int32_t mpcm = 0;
  std::int32_t u2x = 0;
  std::int32_t baud = 19200;  // the wanted rate in bit/s, as last accepted by the search

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.mode, s.parity, s.stopBits, s.charSize, s.polarity, s.ubrr, s.rxcie, s.txcie, s.udrie,
          s.rxen, s.txen, s.mpcm, s.u2x, s.baud);
  }
  Bytes Pack() const { return PackRecord(*this); }
  static UsartSettings Unpack(RecordView bytes) { return UnpackRecord<UsartSettings>(bytes); }
};

}  // namespace megainit
