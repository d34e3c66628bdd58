// The units of the 8-bit timer pages' time edit, and the conversions between them.
#pragma once

namespace megainit {

// The items of the unit list, by index.
enum TimeUnit : int { kUnitUs = 0, kUnitMs = 1, kUnitHz = 2, kUnitKhz = 3, kUnitMhz = 4 };

inline bool IsTimeUnit(int unit) {
  return unit == kUnitUs || unit == kUnitMs;
}
inline bool IsFrequencyUnit(int unit) {
  return unit >= kUnitHz && unit <= kUnitMhz;
}

// The value v, given in unit `from`, expressed in unit `to`, by way of microseconds: a
// time becomes the equivalent frequency and back, so the period stays the same. An
// index outside the list skips its half of the way: a `from` outside takes v as
// microseconds, a `to` outside leaves the microseconds as they are (42 ms to an unknown
// unit gives 42000). A value that has no finite equivalent (0 between a time and a
// frequency, or an overflow) becomes 0, which the page reports as out of range instead
// of showing "inf".
double ConvertTimeValue(double v, int from, int to);

// A frequency in Hz as the pages keep it: truncated toward zero, held to the 32-bit
// range (NaN counts as 0).
int TruncateToHz(double hz);

}  // namespace megainit
