// The SPI record (key "spi"), 28 bytes: seven signed 32-bit little-endian fields.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct SpiSettings {
  static constexpr std::size_t kSize = 28;
  friend bool operator==(const SpiSettings&, const SpiSettings&) = default;

  // The defaults are what a fresh page holds.
  std::int32_t doubleSpeed = 0;      // SPI2X
  std::int32_t bitOrder = 0;         // 1: low bit first (DORD), 0: high bit first
  std::int32_t spiEnable = 0;        // SPE
  std::int32_t interruptEnable = 0;  // SPIE
  std::int32_t role = 0;             // 1: master (MSTR), 0: slave
  std::int32_t mode = 0;             // CPOL * 2 + CPHA
  std::int32_t prescaler = 0;        // SPR1:SPR0, the factors 4, 16, 64, 128

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.doubleSpeed, s.bitOrder, s.spiEnable, s.interruptEnable, s.role, s.mode, s.prescaler);
  }
  Bytes Pack() const { return PackRecord(*this); }
  static SpiSettings Unpack(RecordView bytes) { return UnpackRecord<SpiSettings>(bytes); }
};

}  // namespace megainit
