// A tooltip's text broken into lines that fit: Qt shows a plain-text tooltip one line per
// line of its text, and a line wider than the screen is cut off at its edge.
#pragma once

#include <QString>

class QFontMetrics;
class QWidget;

namespace megainit::gui {

// text with each line longer than width broken at its last blank that fits (anywhere,
// for a word or a run of Chinese wider than width); lines that fit are left as they are.
QString WrappedText(const QString& text, const QFontMetrics& metrics, int width);

// text as a tooltip of w shows it whole: lines no wider than kTooltipChars average
// characters of the tooltip font, nor than the screen w is on.
QString TooltipFor(const QWidget& w, const QString& text);
inline constexpr int kTooltipChars = 110;

}  // namespace megainit::gui
