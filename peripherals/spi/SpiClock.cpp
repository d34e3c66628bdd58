/*
 * Computes the SPI clock from the crystal, the prescaler item and the speed doubling, and words it
 * for the page.
 */
#include "peripherals/spi/SpiClock.h"

#include <array>

#include "core/Format.h"
#include "peripherals/spi/SpiEnglish.h"

namespace megainit {

namespace {

constexpr Translator<kSpiEnglish> Tr;

}  // namespace

int SpiDivider(int prescalerIndex) {
  constexpr std::array<int, 4> kFactors{4, 16, 64, 128};
  return prescalerIndex >= 0 && prescalerIndex < 4
             ? kFactors[static_cast<std::size_t>(prescalerIndex)]
             : 4;
}

std::int32_t SpiClockHz(std::int32_t crystalHz, bool doubleSpeed, int prescalerIndex) {
  // 64 bits for the product, so not even an absurd crystal can overflow it.
  std::int64_t product = static_cast<std::int64_t>(doubleSpeed ? 2 : 1) * crystalHz;
  // A crystal of 8000000 Hz with doubling and item 1 gives 16000000 / 16 = 1000000 Hz. The factor
  // is at most 2 and the divider at least 4, so the quotient fits 32 bits again.
  return static_cast<std::int32_t>(product / SpiDivider(prescalerIndex));
}

std::string SpiClockText(std::int32_t hz) {
  if (hz > 100000) return Format(Tr("SPI时钟频率为%.1f KHz"), hz * 0.001);
  return Format(Tr("SPI时钟频率为%d Hz"), static_cast<int>(hz));
}

}  // namespace megainit
