#include "peripherals/timer1/Timer1Clock.h"

#include <algorithm>
#include <cmath>

#include "peripherals/timer1/Timer1Mode.h"

namespace megainit::timer1 {
namespace {

// The units by index. A time unit's value is `up` microseconds (`down` is 1 / up) and
// `numerator` / value Hz; a frequency unit's value is `up` Hz and `numerator` / value
// microseconds. The factors are those the conversions multiply and divide by, so every
// figure is the plain product or quotient.
struct UnitScale {
  bool time;
  double up;
  double down;
  double numerator;
};
constexpr UnitScale kUnitScales[] = {
    {true, 1, 1, 1000000},  {true, 1000, 0.001, 1000},  {true, 1000000, 0.000001, 1},
    {false, 1, 1, 1000000}, {false, 1000, 0.001, 1000}, {false, 1000000, 0.000001, 1},
};

const UnitScale& ScaleOf(int unit) {
  return kUnitScales[static_cast<std::size_t>(unit)];
}

// An index outside the list leaves the value as it is.
double ToMicroseconds(double v, int unit) {
  if (!IsUnit(unit)) return v;
  const UnitScale& u = ScaleOf(unit);
  return u.time ? v * u.up : u.numerator / v;
}

double FromMicroseconds(double us, int unit) {
  if (!IsUnit(unit)) return us;
  const UnitScale& u = ScaleOf(unit);
  return u.time ? us * u.down : u.numerator / us;
}

// The wanted value (unit 0-5) as a frequency in Hz.
double WantedFrequency(double v, int unit) {
  const UnitScale& u = ScaleOf(unit);
  return u.time ? u.numerator / v : v * u.up;
}

// A frequency in Hz as a value in the unit (0-5).
double AchievedValue(double hz, int unit) {
  const UnitScale& u = ScaleOf(unit);
  return u.time ? u.numerator / hz : hz * u.down;
}

// A first guess as a count; whatever the double holds, the cast stays defined.
int TruncateGuess(double guess) {
  if (!(guess > -1)) return -1;
  if (guess >= 65536) return 65536;
  return static_cast<int>(guess);
}

double ErrorPercent(double wanted, double achieved) {
  return std::fabs((achieved - wanted) / achieved) * 100;
}

}  // namespace

double ConvertTimeValue(double v, int from, int to) {
  // The same unit keeps the number exactly: through microseconds and back would change
  // its last bits, and with them the text the user typed.
  if (from == to) return v;
  double converted = FromMicroseconds(ToMicroseconds(v, from), to);
  return std::isfinite(converted) ? converted : 0.0;
}

// X over an integer product of N and counts; products are formed in 64 bits, so even a
// count no page produces cannot overflow them.
double Clock::Ratio(long long denominator) const {
  if (denominator <= 0) return -1.0;
  return x_ / static_cast<double>(denominator);
}

double Clock::PhaseCorrectFrequency(int count) const {
  return Ratio(static_cast<long long>(n_) * count * 2);
}

double Clock::CtcFrequency(int count) const {
  return PhaseCorrectFrequency(count + 1);
}

double Clock::FastPwmFrequency(int count) const {
  return Ratio(static_cast<long long>(n_) * (static_cast<long long>(count) + 1));
}

double Clock::OverflowFrequency(int count) const {
  if (count >= 65536) return -1.0;
  return Ratio(static_cast<long long>(n_) * (65536 - static_cast<long long>(count)));
}

// `highest` is the count of the highest frequency, `lowest` that of the lowest; the
// neighbour distances are signed, so the nearer of n and n + 1 wins.
int Clock::Search(double f, double (Clock::*frequency)(int) const, int highest, int lowest,
                  double guess) const {
  if (f >= (this->*frequency)(highest)) return highest;
  if (f <= (this->*frequency)(lowest)) return lowest;
  int n = TruncateGuess(guess);
  double below = (this->*frequency)(n);
  double above = (this->*frequency)(n + 1);
  bool rising = highest > lowest;
  double d1 = rising ? f - below : below - f;
  double d2 = rising ? above - f : f - above;
  int found = d2 <= d1 ? n + 1 : n;
  // Rounding of the first guess can step past either end.
  return std::clamp(found, std::min(highest, lowest), std::max(highest, lowest));
}

int Clock::NearestOverflowCount(double f) const {
  return Search(f, &Clock::OverflowFrequency, 65535, 0, 65536 - x_ / (n_ * f));
}

int Clock::NearestCtcTop(double f) const {
  return Search(f, &Clock::CtcFrequency, 0, 65535, x_ / ((2 * n_) * f) - 1);
}

int Clock::NearestPhaseCorrectTop(double f) const {
  return Search(f, &Clock::PhaseCorrectFrequency, 3, 65535, x_ / ((2 * n_) * f));
}

int Clock::NearestFastPwmTop(double f) const {
  return Search(f, &Clock::FastPwmFrequency, 3, 65535, x_ / (n_ * f) - 1);
}

NearestCount Clock::FindNearestCount(int mode, int unit, double value) const {
  NearestCount none{-1, value, 0, 0};
  if (!Known() || !IsUnit(unit)) return none;
  if (IsFixedTopPwm(mode)) {
    double period = FixedTopPwmPeriod(mode);
    double achieved = FromMicroseconds(period, unit);
    return {-1, achieved, ErrorPercent(value, achieved), period};
  }
  double f = WantedFrequency(value, unit);
  int count = 0;
  double achievedHz = 0;
  if (mode == kNormalMode) {
    count = NearestOverflowCount(f);
    achievedHz = OverflowFrequency(count);
  } else if (IsCtc(mode)) {
    count = NearestCtcTop(f);
    achievedHz = CtcFrequency(count);
  } else if (mode >= 8 && mode <= 11) {
    count = NearestPhaseCorrectTop(f);
    achievedHz = PhaseCorrectFrequency(count);
  } else if (mode == 14 || mode == 15) {
    count = NearestFastPwmTop(f);
    achievedHz = FastPwmFrequency(count);
  } else {
    return none;
  }
  double achieved = AchievedValue(achievedHz, unit);
  return {count, achieved, ErrorPercent(value, achieved), ToMicroseconds(achieved, unit)};
}

double Clock::FixedTopPwmPeriod(int mode) const {
  if (!Known() || !IsFixedTopPwm(mode)) return 0;
  // Phase correct PWM runs 2 x TOP steps, fast PWM TOP + 1.
  int steps = IsFastPwm(mode) ? FixedTop(mode) + 1 : 2 * FixedTop(mode);
  return (n_ * steps) * 1000000.0 / x_;
}

double Clock::VariableTopPwmPeriod(int mode, int top) const {
  if (!Known()) return 0;
  double hz = -1;
  if (mode >= 8 && mode <= 11) hz = PhaseCorrectFrequency(top);
  if (mode == 14 || mode == 15) hz = FastPwmFrequency(top);
  return hz > 0 ? 1000000 / hz : 0;
}

}  // namespace megainit::timer1
