/*
 * Works out the converter's clock from the crystal and the same prescaler index the register code
 * uses, and words the timing message to suit.
 */
#include "peripherals/adc/AdcClock.h"

#include "core/Format.h"
#include "peripherals/adc/AdcCode.h"
#include "peripherals/adc/AdcEnglish.h"

namespace megainit {

namespace {

constexpr Translator<kAdcEnglish> Tr;

}  // namespace

int AdcDivisionFactor(int prescalerIndex) {
  return 2 << AdcListIndex(prescalerIndex, kAdcPrescalerItems);
}

std::string AdcClockMessage(int crystalHz, int prescalerIndex) {
  // Integer division gives 0 when the crystal is slower than the factor, and the check below then
  // also prevents a division by zero. 8 MHz at index 5 (factor 64) gives 125000 Hz, 104 us and
  // 9.615 kHz.
  int f = crystalHz / AdcDivisionFactor(prescalerIndex);
  if (f <= 0) return Tr(kNoAdcClockText);
  int khz = f / 1000;
  int conversionUs = 13000000 / f;  // 13 ADC clocks per conversion
  double samplingKhz = f * 7.692307692307693e-05;
  if (f >= 50000 && f <= 200000) {
    return Format(Tr("ADC时钟频率为%d KHz,转换时间为%d us,采样频率为%.3f KHz"), khz, conversionUs,
                  samplingKhz);
  }
  return Format(Tr("ADC时钟频率为%d KHz,转换时间为%d us不合理,采样频率为%.3f KHz,转换精度可能不高"),
                khz, conversionUs, samplingKhz);
}

}  // namespace megainit
