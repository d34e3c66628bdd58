// The Timer/Counter0 record (key "t0"), 56 bytes: signed 32-bit fields and the time
// value as a double, little-endian, with two reserved words that carry nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct Timer0Settings {
  static constexpr std::size_t kSize = 56;
  friend bool operator==(const Timer0Settings&, const Timer0Settings&) = default;

  // The defaults are what a fresh page holds.
  std::int32_t clockSource = 0;   // CS02:00
  std::int32_t outputAction = 0;  // COM01:00
  std::int32_t mode = 0;          // 0 normal, 1 phase correct PWM, 2 CTC, 3 fast PWM
  std::int32_t tcnt = 0;
  std::int32_t ocr = 255;
  std::int32_t overflowInt = 0;   // TOIE0
  std::int32_t compareInt = 0;    // OCIE0
  std::int32_t forceCompare = 0;  // FOC0
  std::int32_t unit = 0;          // us, ms, Hz, KHz, MHz
  double timeValue = 1.0;
  std::int32_t sliderPosition = 127;

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.clockSource, s.outputAction, s.mode, s.tcnt, s.ocr, s.overflowInt, s.compareInt,
          s.forceCompare, s.unit, Reserved{4}, s.timeValue, s.sliderPosition, Reserved{4});
  }
  Bytes Pack() const { return PackRecord(*this); }
  static Timer0Settings Unpack(RecordView bytes) { return UnpackRecord<Timer0Settings>(bytes); }
};

}  // namespace megainit
