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

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) { visit(s.fields); }
  Bytes Pack() const { return PackRecord(*this); }
  static MakeSettings Unpack(RecordView bytes) { return UnpackRecord<MakeSettings>(bytes); }
};

}  // namespace megainit
