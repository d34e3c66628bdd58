// A number a page derives from its settings, the crystal and the device, exactly as
// the page's texts show it (rounded to the digits they print), so that what is judged
// of a figure is what the user reads.
#pragma once

#include <optional>

#include "core/Format.h"

namespace megainit {

enum class FigureKind {
  kNearestError,  // percent: the nearest value found against the one asked for
  kBaudError,     // percent: the rate UBRR gives against the wanted baud rate
  kTwbr,          // the TWBR value the code writes
};

struct PageFigure {
  FigureKind kind;
  int control;   // the text that shows it
  double value;  // as shown
};

// The value as "%.*f" prints it, read back.
inline double AsPrinted(double value, int decimals) {
  return ParseLeadingDouble(Format("%.*f", decimals, value));
}

}  // namespace megainit
