// The USART record (key "usart"), 56 bytes: fourteen signed 32-bit little-endian fields.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct UsartSettings {
  static constexpr std::size_t kSize = 56;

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

  Bytes Pack() const {
    return PackWords(std::array<std::int32_t, 14>{mode, parity, stopBits, charSize, polarity, ubrr,
                                                  rxcie, txcie, udrie, rxen, txen, mpcm, u2x,
                                                  baud});
  }
  static UsartSettings Unpack(std::span<const std::uint8_t> bytes) {
    auto w = UnpackWords<std::int32_t, 14>(bytes);
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13]};
  }

  friend bool operator==(const UsartSettings&, const UsartSettings&) = default;
};

}  // namespace megainit
