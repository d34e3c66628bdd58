// The colours that show the check's findings and pin uses, for a light or a dark
// palette (the darker the window, the lighter the text and the darker the tint).
#pragma once

#include <QColor>
#include <QPalette>

#include "check/ChipPins.h"

namespace megainit::gui {

inline bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128;
}

// A marked control's text and field colours: readable on the palette's window and base
// and on the tint.
struct MarkColors {
  QColor text;
  QColor tint;
};
inline MarkColors FindingColors(FindingLevel level, const QPalette& palette) {
  const bool dark = IsDark(palette);
  if (level == FindingLevel::kError) {
    return dark ? MarkColors{{0xff, 0x8a, 0x80}, {0x5c, 0x1a, 0x1a}}
                : MarkColors{{0xb0, 0x00, 0x20}, {0xff, 0xdd, 0xdd}};
  }
  if (level == FindingLevel::kWarning) {
    return dark ? MarkColors{{0xff, 0xd1, 0x80}, {0x4a, 0x3a, 0x10}}
                : MarkColors{{0x8a, 0x55, 0x00}, {0xff, 0xf0, 0xc8}};
  }
  return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
}
inline QColor FindingText(FindingLevel level, const QPalette& palette) {
  return FindingColors(level, palette).text;
}
inline QColor FindingTint(FindingLevel level, const QPalette& palette) {
  return FindingColors(level, palette).tint;
}

// A used pin's fill (white text reads on each, in either palette).
inline QColor PinKindFill(PinKind kind) {
  // By PinKind: unused, output, input, analog, bus.
  static const QColor kFills[] = {{0x9e, 0x9e, 0x9e},
                                  {0x1f, 0x6f, 0xd0},
                                  {0x2e, 0x8b, 0x45},
                                  {0x8e, 0x44, 0xad},
                                  {0xb0, 0x6a, 0x00}};
  return kFills[static_cast<int>(kind)];
}

inline QColor ConflictColor() {
  return {0xe0, 0x20, 0x20};
}

}  // namespace megainit::gui
