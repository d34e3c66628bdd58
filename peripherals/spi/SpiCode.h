#pragma once

#include <cstdint>
#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/spi/SpiSettings.h"

namespace megainit {

// The values spi_init writes.
struct SpiRegisters {
  std::uint8_t spcr = 0;
  std::uint8_t spsr = 0;

  friend bool operator==(const SpiRegisters&, const SpiRegisters&) = default;
};

// A mode or prescaler index outside its list (only a hand-edited file holds one) counts
// as item 0, as the page shows it: CPOL = CPHA = 0 and the factor 4. Flags count when
// non-zero.
SpiRegisters ComputeSpiRegisters(const SpiSettings& settings);

// spi_init, the transfer-complete ISR stub when SPIE is set (ICC pragma form, ATmega32
// vector), spi_write and spi_read, with the declarations of the two transfer functions.
// The SPI is the same on every device.
CodeFragment GenerateSpiCode(const SpiSettings& settings, const Device& device);

}  // namespace megainit
