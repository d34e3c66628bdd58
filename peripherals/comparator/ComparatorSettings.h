// The analog comparator record (key "cmp"), 24 bytes: six signed 32-bit fields,
// little-endian.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct ComparatorSettings {
  static constexpr std::size_t kSize = 24;
  friend bool operator==(const ComparatorSettings&, const ComparatorSettings&) = default;

  std::int32_t bandGap = 0;        // ACBG: the band-gap reference on the positive input
  std::int32_t disabled = 0;       // ACD
  std::int32_t inputCapture = 0;   // ACIC: Timer1 input capture from the comparator
  std::int32_t interrupt = 0;      // ACIE
  std::int32_t interruptMode = 0;  // ACIS1:0
  std::int32_t negativeInput = 0;  // 0 AIN1, 1-8 ADC0-ADC7 through the multiplexer

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.bandGap, s.disabled, s.inputCapture, s.interrupt, s.interruptMode, s.negativeInput);
  }
  Bytes Pack() const { return PackRecord(*this); }
  static ComparatorSettings Unpack(RecordView bytes) {
    return UnpackRecord<ComparatorSettings>(bytes);
  }
};

}  // namespace megainit
