// Text between the models (UTF-8, CR LF or a lone CR as line break) and the widgets.
#pragma once

#include <QString>
#include <string>

namespace megainit::gui {

inline QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string FromQt(const QString& text) {
  return text.toStdString();
}

// What a widget shows: CR LF and a lone CR become a line feed.
inline QString ToDisplay(const std::string& text) {
  QString s = ToQt(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// The object name of a control's widget: "c" and the control id.
inline QString ObjectNameOf(int id) {
  return QStringLiteral("c%1").arg(id);
}

}  // namespace megainit::gui
