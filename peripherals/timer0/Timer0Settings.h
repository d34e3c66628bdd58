// The Timer/Counter0 record (key "t0"), 56 bytes: signed 32-bit fields and the time
// value as a double, little-endian, with two reserved words that carry nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct Timer0Settings {
  static constexpr std::size_t kSize = 56;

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

  Bytes Pack() const {
    return RecordWriter(kSize)
        .I32(clockSource)
        .I32(outputAction)
        .I32(mode)
        .I32(tcnt)
        .I32(ocr)
        .I32(overflowInt)
        .I32(compareInt)
        .I32(forceCompare)
        .I32(unit)
        .Zero(4)
        .F64(timeValue)
        .I32(sliderPosition)
        .Zero(4)
        .Take();
  }
  static Timer0Settings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    Timer0Settings s;
    s.clockSource = r.I32();
    s.outputAction = r.I32();
    s.mode = r.I32();
    s.tcnt = r.I32();
    s.ocr = r.I32();
    s.overflowInt = r.I32();
    s.compareInt = r.I32();
    s.forceCompare = r.I32();
    s.unit = r.I32();
    r.Skip(4);
    s.timeValue = r.F64();
    s.sliderPosition = r.I32();
    return s;
  }

  friend bool operator==(const Timer0Settings&, const Timer0Settings&) = default;
};

}  // namespace megainit
