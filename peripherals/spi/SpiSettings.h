// The SPI record (key "spi"), 28 bytes: seven signed 32-bit little-endian fields.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct SpiSettings {
  static constexpr std::size_t kSize = 28;

  // The defaults are what a fresh page holds.
  std::int32_t doubleSpeed = 0;      // SPI2X
  std::int32_t bitOrder = 0;         // 1: low bit first (DORD), 0: high bit first
  std::int32_t spiEnable = 0;        // SPE
  std::int32_t interruptEnable = 0;  // SPIE
  std::int32_t role = 0;             // 1: master (MSTR), 0: slave
  std::int32_t mode = 0;             // CPOL * 2 + CPHA
  std::int32_t prescaler = 0;        // SPR1:SPR0, the factors 4, 16, 64, 128

  Bytes Pack() const {
    return RecordWriter(kSize)
        .I32(doubleSpeed)
        .I32(bitOrder)
        .I32(spiEnable)
        .I32(interruptEnable)
        .I32(role)
        .I32(mode)
        .I32(prescaler)
        .Take();
  }
  static SpiSettings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    SpiSettings s;
    s.doubleSpeed = r.I32();
    s.bitOrder = r.I32();
    s.spiEnable = r.I32();
    s.interruptEnable = r.I32();
    s.role = r.I32();
    s.mode = r.I32();
    s.prescaler = r.I32();
    return s;
  }

  friend bool operator==(const SpiSettings&, const SpiSettings&) = default;
};

}  // namespace megainit
