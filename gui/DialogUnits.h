// Dialog units, the measure of the window's layout: a quarter of the font's average
// character width across, an eighth of its height down.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace megainit::gui {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  int X(int units) const { return Scale(units, baseX_, 4); }
  int Y(int units) const { return Scale(units, baseY_, 8); }
  QSize Size(int width, int height) const { return {X(width), Y(height)}; }
  QRect Rect(int left, int top, int width, int height) const {
    return {X(left), Y(top), X(width), Y(height)};
  }

  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }

 private:
  // units * base / divisor, rounded to the nearest pixel.
  static int Scale(int units, int base, int divisor) {
    return (units * base * 2 + divisor) / (divisor * 2);
  }

  int baseX_;
  int baseY_;
};

}  // namespace megainit::gui
