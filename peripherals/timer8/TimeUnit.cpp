#include "peripherals/timer8/TimeUnit.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace megainit {
namespace {

double ToMicroseconds(double v, int unit) {
  switch (unit) {
    case kUnitUs:
      return v;
    case kUnitMs:
      return v * 1000;
    case kUnitHz:
      return 1000000 / v;
    case kUnitKhz:
      return 1000 / v;
    case kUnitMhz:
      return 1 / v;
    default:
      return v;
  }
}

double FromMicroseconds(double u, int unit) {
  switch (unit) {
    case kUnitUs:
      return u;
    case kUnitMs:
      return u * 0.001;
    case kUnitHz:
      return 1000000 / u;
    case kUnitKhz:
      return 1000 / u;
    case kUnitMhz:
      return 1 / u;
    default:
      return u;
  }
}

}  // namespace

double ConvertTimeValue(double v, int from, int to) {
  // The same unit keeps the number exactly: through microseconds and back would change
  // its last bits, and with them the text the user typed.
  if (from == to) return v;
  double converted = FromMicroseconds(ToMicroseconds(v, from), to);
  return std::isfinite(converted) ? converted : 0.0;
}

int TruncateToHz(double hz) {
  if (std::isnan(hz)) return 0;
  if (hz >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (hz <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<int>(hz);
}

}  // namespace megainit
