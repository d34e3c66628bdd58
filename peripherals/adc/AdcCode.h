#pragma once

#include <cstdint>
#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/adc/AdcSettings.h"

namespace megainit {

// The number of items of the page's lists.
inline constexpr int kAdcReferenceItems = 3;
inline constexpr int kAdcTriggerItems = 8;
inline constexpr int kAdcPrescalerItems = 7;
// The channel list: one item a channel code, 16 without differential inputs (the
// ATmega8), 32 with them.
int AdcChannelItems(const Device& device);

// An index outside its list (only a hand-edited file holds one) counts as the list's
// first item, for the registers and for every figure the page shows.
int AdcListIndex(int index, int items);

// How adc_calc turns the result into millivolts.
enum class AdcForm { kSingleEnded, kGain10, kGain200, kGain1 };
// The ATmega8 has no differential inputs: its codes 14 and 15 are the band-gap and GND,
// single-ended like every other channel there.
AdcForm AdcFormOf(int channel, const Device& device);

// The ADC pins (0-7 for ADC0-ADC7) a channel code reads: a single-ended input, or a
// differential pair's positive and negative inputs (the same pin for the offset
// measurements); -1 where it reads no pin (band-gap, GND, reserved codes).
struct AdcPins {
  int positive = -1;
  int negative = -1;

  friend bool operator==(const AdcPins&, const AdcPins&) = default;
};
AdcPins AdcPinsOf(int channel, const Device& device);

// The values adc_init writes (SFIOR is ORed).
struct AdcRegisters {
  std::uint8_t admux = 0;
  std::uint8_t sfior = 0;
  std::uint8_t adcsra = 0;

  friend bool operator==(const AdcRegisters&, const AdcRegisters&) = default;
};
AdcRegisters ComputeAdcRegisters(const AdcSettings& settings, const Device& device);

// The reference voltage in whole millivolts, truncated; saturated to the 32-bit range,
// 0 for a value that is not a number.
int ReferenceMillivolts(double volts);

// adc_init, adc_calc (the result in millivolts) and, with the interrupt enabled, the
// adc_isr stub (ICC pragma form, ATmega32 vector).
CodeFragment GenerateAdcCode(const AdcSettings& settings, const Device& device);

}  // namespace megainit
