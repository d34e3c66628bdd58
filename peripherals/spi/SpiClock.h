// The SPI clock the page reports for the crystal, the prescaler and SPI2X.
#pragma once

#include <cstdint>
#include <string>

namespace megainit {

// The division factor of a prescaler item; 4 for an index outside the list.
int SpiDivider(int prescalerIndex);

// (SPI2X + 1) * crystal / factor, in whole Hz (the division truncates).
std::int32_t SpiClockHz(std::int32_t crystalHz, bool doubleSpeed, int prescalerIndex);

// "SPI时钟频率为... KHz" above 100000 Hz, "SPI时钟频率为... Hz" up to it.
std::string SpiClockText(std::int32_t hz);

}  // namespace megainit
