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
      // The longest start that fits, at least one character; back to its last blank.
      qsizetype fits = 1;
      while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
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
