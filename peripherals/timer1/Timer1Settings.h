// The Timer/Counter1 record (key "t1"), 120 bytes: signed 32-bit fields and the time
// value as a double, little-endian, with one reserved word that carries nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct Timer1Settings {
  static constexpr std::size_t kSize = 120;
  friend bool operator==(const Timer1Settings&, const Timer1Settings&) = default;

  // The defaults are what a fresh page holds.
  std::int32_t clockSource = 0;  // CS12:10
  std::int32_t mode = 0;         // WGM13:10
  std::int32_t outputA = 0;      // COM1A1:0
  std::int32_t outputB = 0;      // COM1B1:0
  std::int32_t ices1 = 0;
  std::int32_t icnc1 = 0;
  std::int32_t ocie1a = 0;
  std::int32_t ocie1b = 0;
  std::int32_t ticie1 = 0;
  std::int32_t toie1 = 0;
  std::int32_t icr1l = 0xFF;
  std::int32_t icr1h = 0xFF;
  std::int32_t ocr1bl = 0xFF;
  std::int32_t ocr1bh = 0xFF;
  std::int32_t ocr1al = 0xFF;
  std::int32_t ocr1ah = 0xFF;
  std::int32_t tcnt1l = 0;
  std::int32_t tcnt1h = 0;
  std::int32_t foc1a = 0;
  std::int32_t foc1b = 0;
  std::int32_t unit = 0;  // us, ms, s, Hz, KHz, MHz
  double timeValue = 1.0;
  std::int32_t sliderAPosition = 32767;
  std::int32_t sliderBPosition = 32767;
  std::int32_t sliderAMinimum = 0;
  std::int32_t sliderAMaximum = 65535;
  std::int32_t sliderBMinimum = 0;
  std::int32_t sliderBMaximum = 65535;

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.clockSource, s.mode, s.outputA, s.outputB, s.ices1, s.icnc1, s.ocie1a, s.ocie1b,
          s.ticie1, s.toie1, s.icr1l, s.icr1h, s.ocr1bl, s.ocr1bh, s.ocr1al, s.ocr1ah, s.tcnt1l,
          s.tcnt1h, s.foc1a, s.foc1b, s.unit, Reserved{4}, s.timeValue, s.sliderAPosition,
          s.sliderBPosition, s.sliderAMinimum, s.sliderAMaximum, s.sliderBMinimum,
          s.sliderBMaximum);
  }
  Bytes Pack() const { return PackRecord(*this); }
  static Timer1Settings Unpack(RecordView bytes) { return UnpackRecord<Timer1Settings>(bytes); }
};

}  // namespace megainit
