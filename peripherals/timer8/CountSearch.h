// The nearest-count search of the 8-bit timer pages: which count n (0-255) makes the
// timer run n + 1 steps nearest to a wanted time or frequency.
#pragma once

#include <string>

#include "core/Format.h"  // kOutOfRangeText, the result line when nothing fits

namespace megainit {

struct CountSearch {
  enum class Outcome {
    kFound,       // n and the result line hold the nearest count
    kOutOfRange,  // nothing sensible to search (a value of 0 or below, or absurdly large)
    kNoUnit,      // a unit index outside the list: no search, the result line stays
  };
  Outcome outcome = Outcome::kNoUnit;
  int n = 0;
  double error = 0;  // percent, for kFound: the figure the line shows
  std::string line;  // the result line for kFound and kOutOfRange
};

// x: the timer clock in Hz (> 0); divider: the prescaler's N; ctc: the wanted time or
// frequency is that of the square wave toggling at every compare match (two matches per
// period) instead of the overflow interval; unit: the unit list's index; value: the
// time edit's number in that unit. Without withLine the line of kFound stays empty (a
// page whose labels nobody reads).
CountSearch SearchNearestCount(int x, int divider, bool ctc, int unit, double value,
                               bool withLine = true);

}  // namespace megainit
