// The timing calculations of Timer/Counter1 for one clock: the crystal X in Hz and the
// prescaler's division factor N. Pure functions of the clock and their arguments.
#pragma once

namespace megainit::timer1 {

// The items of the unit list, by index.
enum Unit : int { kUs = 0, kMs = 1, kS = 2, kHz = 3, kKhz = 4, kMhz = 5 };

inline constexpr const char* kUnitNames[] = {"us", "ms", "s", "Hz", "KHz", "MHz"};

inline bool IsUnit(int unit) {
  return unit >= kUs && unit <= kMhz;
}

// The value v, given in unit `from`, expressed in unit `to`, by way of microseconds: a
// time becomes the equivalent frequency and back, so the period stays the same. An
// index outside the list counts as microseconds on its side (no unit on both sides
// leaves the value as it is). A value with no finite equivalent (0 between a time and a
// frequency) becomes 0.
double ConvertTimeValue(double v, int from, int to);

// What the search found for a wanted time or frequency.
struct NearestCount {
  int count = -1;       // TCNT1 or TOP; -1 where the mode has no search
  double achieved = 0;  // the value the count gives, in the wanted value's unit
  double error = 0;     // percent, relative to the achieved value
  double periodUs = 0;  // of what the mode repeats; 0 where none is known
};

class Clock {
 public:
  Clock(int crystalHz, int divider) : x_(crystalHz), n_(divider) {}

  // A clock with a crystal and a division factor; every figure needs both.
  bool Known() const { return x_ > 0 && n_ > 0; }
  int x() const { return x_; }
  int n() const { return n_; }

  // Hz for a count: the overflow rate of normal mode from a start value, the toggled
  // output of CTC (half the match rate), the PWM rates with that TOP. -1.0 for a count
  // that gives none.
  double OverflowFrequency(int count) const;
  double CtcFrequency(int count) const;
  double PhaseCorrectFrequency(int count) const;
  double FastPwmFrequency(int count) const;

  // The count whose frequency comes nearest f (Hz), held to the counts the mode can
  // use; a tie goes to the higher count.
  int NearestOverflowCount(double f) const;
  int NearestCtcTop(double f) const;
  int NearestPhaseCorrectTop(double f) const;
  int NearestFastPwmTop(double f) const;

  // The search behind the time edit. The fixed-TOP PWM modes have no search (count -1)
  // but report the period they really give against the wanted value; the reserved mode
  // and indices outside the list report the wanted value itself.
  NearestCount FindNearestCount(int mode, int unit, double value) const;

  // The period in microseconds of the PWM modes with a TOP of 0xFF, 0x1FF or 0x3FF; 0
  // for the other modes.
  double FixedTopPwmPeriod(int mode) const;
  // The PWM period in microseconds of a variable-TOP PWM mode (8-11, 14, 15) with that
  // TOP; 0 for the other modes or a TOP that gives none.
  double VariableTopPwmPeriod(int mode, int top) const;

 private:
  double Ratio(long long denominator) const;
  int Search(double f, double (Clock::*frequency)(int) const, int highest, int lowest,
             double guess) const;

  int x_;
  int n_;
};

}  // namespace megainit::timer1
