#pragma once

#include <cstdint>

#include "core/CodeFragment.h"
#include "peripherals/comparator/ComparatorSettings.h"

namespace megainit {

inline constexpr int kComparatorModeItems = 4;
inline constexpr int kComparatorInputItems = 9;

// What comparator_init writes. An index outside its list (only a hand-edited file holds
// one) counts as the list's first item: any change, AIN1.
struct ComparatorRegisters {
  std::uint8_t acsr = 0;
  int adcChannel = -1;  // the ADMUX channel of the negative input; -1 for AIN1

  friend bool operator==(const ComparatorRegisters&, const ComparatorRegisters&) = default;
};
ComparatorRegisters ComputeComparatorRegisters(const ComparatorSettings& settings);

// comparator_init (with the multiplexer switched when an ADC channel is the negative
// input) and, with the interrupt enabled, the ana_comp_isr stub (ICC pragma form,
// ATmega32 vector).
CodeFragment GenerateComparatorCode(const ComparatorSettings& settings);

}  // namespace megainit
