#include "gui/TooltipText.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace megainit::gui {

QString WrappedText(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (QString rest : text.split(QLatin1Char('\n'))) {
    while (metrics.horizontalAdvance(rest) > width) {
      // The longest start that fits, at least one character (a longer start is never
      // narrower: halving, not a measure per character); back to its last blank.
      qsizetype fits = 1;
      qsizetype over = rest.size();  // rest itself is too wide
      while (over - fits > 1) {
        const qsizetype middle = fits + (over - fits) / 2;
        (metrics.horizontalAdvance(rest.left(middle)) <= width ? fits : over) = middle;
      }
      const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fits);
      const qsizetype cut = blank > 0 ? blank : fits;
      lines << rest.left(cut);
      rest = rest.mid(blank > 0 ? cut + 1 : cut);
    }
    lines << rest;
  }
  return lines.join(QLatin1Char('\n'));
}

QString TooltipFor(const QWidget& w, const QString& text) {
  const QFontMetrics metrics(QToolTip::font());
  int width = metrics.averageCharWidth() * kTooltipChars;
  // Room for the tooltip's frame and margins too.
  if (const QScreen* screen = w.screen()) {
    width = qMin(width, screen->availableGeometry().width() - 4 * metrics.averageCharWidth());
  }
  return WrappedText(text, metrics, width);
}

}  // namespace megainit::gui
