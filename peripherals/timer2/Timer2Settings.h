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

  Bytes Pack() const {
    return RecordWriter(kSize)
        .I32(clockSource)
        .I32(outputAction)
        .I32(mode)
        .I32(tcnt)
        .I32(ocr)
        .I32(overflowInt)
        .I32(compareInt)
        .I32(async)
        .I32(forceCompare)
        .I32(unit)
        .F64(timeValue)
        .I32(sliderPosition)
        .Zero(4)
        .F64(toscFrequency)
        .I32(toscUnit)
        .Zero(4)
        .Take();
  }
  static Timer2Settings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    Timer2Settings s;
    s.clockSource = r.I32();
    s.outputAction = r.I32();
    s.mode = r.I32();
    s.tcnt = r.I32();
    s.ocr = r.I32();
    s.overflowInt = r.I32();
    s.compareInt = r.I32();
    s.async = r.I32();
    s.forceCompare = r.I32();
    s.unit = r.I32();
    s.timeValue = r.F64();
    s.sliderPosition = r.I32();
    r.Skip(4);
    s.toscFrequency = r.F64();
    s.toscUnit = r.I32();
    return s;
  }

  friend bool operator==(const Timer2Settings&, const Timer2Settings&) = default;
};

}  // namespace megainit
