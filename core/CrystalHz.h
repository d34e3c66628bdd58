// The crystal as the pages keep it: MHz times 1000000 in double precision, truncated
// toward zero, as a 32-bit count of Hz.
#pragma once

#include <limits>

namespace megainit {

// 0 for no usable frequency (0 or below, or not a number); held to the 32-bit range.
inline int CrystalHz(double mhz) {
  double hz = mhz * 1000000.0;
  if (!(hz > 0)) return 0;
  constexpr int kMax = std::numeric_limits<int>::max();
  return hz >= static_cast<double>(kMax) ? kMax : static_cast<int>(hz);
}

}  // namespace megainit
