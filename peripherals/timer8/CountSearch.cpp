#include "peripherals/timer8/CountSearch.h"

#include <cmath>

#include "core/CoreEnglish.h"
#include "core/Format.h"
#include "peripherals/timer8/TimeUnit.h"
#include "peripherals/timer8/Timer8English.h"

namespace megainit {
namespace {

constexpr Translator<kTimer8English> Tr;

CountSearch OutOfRange() {
  return {CountSearch::Outcome::kOutOfRange, 0, 0, CoreTr(kOutOfRangeText)};
}

// Error relative to the achieved value, not to the wanted one.
double ErrorPercent(double wanted, double achieved) {
  return std::fabs((1 - wanted / achieved) * 100);
}

// A wanted time t in microseconds, one count lasting tau microseconds. A tie goes to
// q + 1 counts, the longer interval.
int NearestToTime(double t, double tau) {
  double quotient = t / tau;
  if (quotient >= 256) return 255;
  int q = static_cast<int>(quotient);
  if (q == 0) return 0;
  return t - q * tau < (q + 1) * tau - t ? q - 1 : q;
}

// A wanted frequency f in MHz, the timer counting rho steps per microsecond. A tie goes
// to the lower frequency.
int NearestToFrequency(double f, double rho) {
  double quotient = rho / f;
  if (quotient >= 256) return 255;
  int q = static_cast<int>(quotient);
  if (q == 0) return 0;
  double a = rho / q - f;
  double b = f - rho / (q + 1);
  return b > a ? q - 1 : q;
}

}  // namespace

CountSearch SearchNearestCount(int x, int divider, bool ctc, int unit, double value,
                               bool withLine) {
  if (!IsTimeUnit(unit) && !IsFrequencyUnit(unit)) return {};
  if (x <= 0 || divider <= 0) return OutOfRange();
  // The integer N x 1000000 is formed first; it fits in 32 bits for N up to 1024.
  double tau = (divider * 1000000) / static_cast<double>(x);
  double rho = x / static_cast<double>(divider * 1000000);
  if (ctc) {
    tau = tau * 2;
    rho = rho / 2;
  }
  CountSearch result{CountSearch::Outcome::kFound, 0, 0, {}};
  double& error = result.error;
  if (IsTimeUnit(unit)) {
    double t = unit == kUnitUs ? value : value * 1000;
    if (!(t > 0) || !std::isfinite(t)) return OutOfRange();
    result.n = NearestToTime(t, tau);
    double achieved = (result.n + 1) * tau;
    error = ErrorPercent(t, achieved);
    if (!IsPrintableFigure(error) || !IsPrintableFigure(achieved)) return OutOfRange();
    if (!withLine) return result;
    result.line = unit == kUnitUs
                      ? Format(Tr("产生的最接近时间为%.3f us,误差%.3f%%"), achieved, error)
                      : Format(Tr("产生的最接近时间为%.3f ms,误差%.3f%%"), achieved * 0.001, error);
    return result;
  }
  double f = unit == kUnitHz ? value * 0.000001 : unit == kUnitKhz ? value * 0.001 : value;
  if (!(f > 0) || !std::isfinite(f)) return OutOfRange();
  result.n = NearestToFrequency(f, rho);
  int counts = result.n + 1;
  error = ErrorPercent(f, rho / counts);
  if (!IsPrintableFigure(error)) return OutOfRange();
  if (!withLine) return result;
  switch (unit) {
    case kUnitHz:
      result.line =
          Format(Tr("产生的最接近频率为%.3f Hz,误差%.3f%%"), rho * 1000000 / counts, error);
      break;
    case kUnitKhz:
      result.line = Format(Tr("产生的最接近频率为%.3f KHz,误差%.3f%%"), rho * 1000 / counts, error);
      break;
    default:
      result.line = Format(Tr("产生的最接近频率为%.3f MHz,误差%.3f%%"), rho / counts, error);
      break;
  }
  return result;
}

}  // namespace megainit
