// The Timer/Counter2 record (key "t2"), 72 bytes: signed 32-bit fields and two doubles
// (the time value and the TOSC1 frequency), little-endian, with reserved words that
// carry nothing. The field order differs from Timer0's after offset 24.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct Timer2Settings {
  static constexpr std::size_t kSize = 72;
  friend bool operator==(const Timer2Settings&, const Timer2Settings&) = default;

  // The defaults are what a fresh page holds.
  std::int32_t clockSource = 0;   // CS22:20
  std::int32_t outputAction = 0;  // COM21:20
  std::int32_t mode = 0;          // 0 normal, 1 phase correct PWM, 2 CTC, 3 fast PWM
  std::int32_t tcnt = 0;
  std::int32_t ocr = 255;
  std::int32_t overflowInt = 0;   // TOIE2
  std::int32_t compareInt = 0;    // OCIE2
  std::int32_t async = 0;         // AS2: the timer runs from the TOSC1 pin
  std::int32_t forceCompare = 0;  // FOC2
  std::int32_t unit = 0;          // us, ms, Hz, KHz, MHz
  double timeValue = 1.0;
  std::int32_t sliderPosition = 127;
  double toscFrequency = 1.0;
  std::int32_t toscUnit = 2;  // Hz, KHz, MHz

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.clockSource, s.outputAction, s.mode, s.tcnt, s.ocr, s.overflowInt, s.compareInt,
          s.async, s.forceCompare, s.unit, s.timeValue, s.sliderPosition, Reserved{4},
          s.toscFrequency, s.toscUnit, Reserved{4});
  }
  Bytes Pack() const { return PackRecord(*this); }
  static Timer2Settings Unpack(RecordView bytes) { return UnpackRecord<Timer2Settings>(bytes); }
};

}  // namespace megainit
