// The Timer/Counter1 record (key "t1"), 120 bytes: signed 32-bit fields and the time
// value as a double, little-endian, with one reserved word that carries nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct Timer1Settings {
  static constexpr std::size_t kSize = 120;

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

  Bytes Pack() const {
    return RecordWriter(kSize)
        .I32(clockSource)
        .I32(mode)
        .I32(outputA)
        .I32(outputB)
        .I32(ices1)
        .I32(icnc1)
        .I32(ocie1a)
        .I32(ocie1b)
        .I32(ticie1)
        .I32(toie1)
        .I32(icr1l)
        .I32(icr1h)
        .I32(ocr1bl)
        .I32(ocr1bh)
        .I32(ocr1al)
        .I32(ocr1ah)
        .I32(tcnt1l)
        .I32(tcnt1h)
        .I32(foc1a)
        .I32(foc1b)
        .I32(unit)
        .Zero(4)
        .F64(timeValue)
        .I32(sliderAPosition)
        .I32(sliderBPosition)
        .I32(sliderAMinimum)
        .I32(sliderAMaximum)
        .I32(sliderBMinimum)
        .I32(sliderBMaximum)
        .Take();
  }
  static Timer1Settings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    Timer1Settings s;
    s.clockSource = r.I32();
    s.mode = r.I32();
    s.outputA = r.I32();
    s.outputB = r.I32();
    s.ices1 = r.I32();
    s.icnc1 = r.I32();
    s.ocie1a = r.I32();
    s.ocie1b = r.I32();
    s.ticie1 = r.I32();
    s.toie1 = r.I32();
    s.icr1l = r.I32();
    s.icr1h = r.I32();
    s.ocr1bl = r.I32();
    s.ocr1bh = r.I32();
    s.ocr1al = r.I32();
    s.ocr1ah = r.I32();
    s.tcnt1l = r.I32();
    s.tcnt1h = r.I32();
    s.foc1a = r.I32();
    s.foc1b = r.I32();
    s.unit = r.I32();
    r.Skip(4);
    s.timeValue = r.F64();
    s.sliderAPosition = r.I32();
    s.sliderBPosition = r.I32();
    s.sliderAMinimum = r.I32();
    s.sliderAMaximum = r.I32();
    s.sliderBMinimum = r.I32();
    s.sliderBMaximum = r.I32();
    return s;
  }

  friend bool operator==(const Timer1Settings&, const Timer1Settings&) = default;
};

}  // namespace megainit
