// The ADC record (key "adc"), 48 bytes: nine signed 32-bit fields, a reserved word that
// carries nothing, and the reference voltage in volts as a double, little-endian.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct AdcSettings {
  static constexpr std::size_t kSize = 48;

  // The defaults are what a fresh page holds.
  std::int32_t autoTrigger = 0;      // ADATE
  std::int32_t enable = 0;           // ADEN
  std::int32_t interrupt = 0;        // ADIE
  std::int32_t startConversion = 0;  // ADSC
  std::int32_t leftAdjust = 0;       // ADLAR: 1 left, 0 right
  std::int32_t channel = 0;          // MUX4:0
  std::int32_t reference = 0;        // 0 AREF, 1 AVCC, 2 internal 2.56 V
  std::int32_t trigger = 0;          // ADTS2:0
  std::int32_t prescaler = 0;        // ADPS2:0 minus 1: division by 2^(prescaler + 1)
  double voltage = 5.0;              // the reference voltage in volts

  Bytes Pack() const {
    return RecordWriter(kSize)
        .I32(autoTrigger)
        .I32(enable)
        .I32(interrupt)
        .I32(startConversion)
        .I32(leftAdjust)
        .I32(channel)
        .I32(reference)
        .I32(trigger)
        .I32(prescaler)
        .Zero(4)
        .F64(voltage)
        .Take();
  }
  static AdcSettings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    AdcSettings s;
    s.autoTrigger = r.I32();
    s.enable = r.I32();
    s.interrupt = r.I32();
    s.startConversion = r.I32();
    s.leftAdjust = r.I32();
    s.channel = r.I32();
    s.reference = r.I32();
    s.trigger = r.I32();
    s.prescaler = r.I32();
    r.Skip(4);
    s.voltage = r.F64();
    return s;
  }

  friend bool operator==(const AdcSettings&, const AdcSettings&) = default;
};

}  // namespace megainit
