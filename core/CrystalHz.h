// The crystal as the pages keep it: MHz times 1000000 in double precision, truncated
// toward zero, as a 32-bit count of Hz.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace megainit {

// Held to the 32-bit range (NaN counts as 0), so no crystal value can overflow.
inline std::int32_t CrystalHz(double mhz) {
  double hz = mhz * 1000000.0;
  if (std::isnan(hz)) return 0;
  if (hz >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (hz <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(hz);
}

}  // namespace megainit
