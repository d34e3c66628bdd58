// The ADC record (key "adc"), 48 bytes: nine signed 32-bit fields, a reserved word that
// carries nothing, and the reference voltage in volts as a double, little-endian.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct AdcSettings {
  static constexpr std::size_t kSize = 48;
  friend bool operator==(const AdcSettings&, const AdcSettings&) = default;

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

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.autoTrigger, s.enable, s.interrupt, s.startConversion, s.leftAdjust, s.channel,
          s.reference, s.trigger, s.prescaler, Reserved{4}, s.voltage);
  }
  Bytes Pack() const { return PackRecord(*this); }
  static AdcSettings Unpack(RecordView bytes) { return UnpackRecord<AdcSettings>(bytes); }
};

}  // namespace megainit
