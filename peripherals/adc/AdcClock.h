// The ADC clock message: the converter's clock, conversion time and sampling rate for
// the crystal and the prescaler, and whether the clock lies in the 50-200 kHz range the
// converter needs for full resolution.
#pragma once

#include <string>

#include "core/CrystalHz.h"

namespace megainit {

// The prescaler's division factor, 2 to the power (index + 1), as adc_init sets it.
int AdcDivisionFactor(int prescalerIndex);

// Shown when the crystal is too slow to give the converter any clock.
inline constexpr const char* kNoAdcClockText = "ADC时钟频率为0 KHz,没有ADC时钟,不能进行AD转换";

std::string AdcClockMessage(int crystalHz, int prescalerIndex);

}  // namespace megainit
