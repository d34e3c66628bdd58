// The function-select record: which pages are in use (key "make" of a settings file).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct MakeSettings {
  static constexpr std::size_t kFields = 18;
  static constexpr std::size_t kSize = kFields * 4;

  // Field indices read by the source assembly and the settings loader.
  enum Field : std::size_t {
    kAdc = 0,
    kSpi = 1,
    kTimer0 = 6,
    kTimer1 = 7,
    kTimer2 = 8,
    kPort = 9,
    kExtInt = 10,
    kWatchdog = 11,
    kComparator = 12,
    kTwi = 13,
    kUsart = 14,
  };

  std::array<std::int32_t, kFields> fields{};

  bool InUse(std::size_t field) const { return fields[field] != 0; }

  Bytes Pack() const { return PackWords(fields); }
  static MakeSettings Unpack(std::span<const std::uint8_t> bytes) {
    return {UnpackWords<std::int32_t, kFields>(bytes)};
  }
};

}  // namespace megainit
