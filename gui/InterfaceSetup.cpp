#include "gui/InterfaceSetup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace megainit::gui {

QFont InterfaceFont() {
  QFont font;
  // SimSun is fixed-pitch, a Latin letter half a Chinese one, and the pages' texts line
  // up columns with blanks; the stand-in keeps that.
  font.setFamilies(
      {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei Mono"),
       QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans Mono CJK SC")});
  font.setPointSize(9);
  return font;
}

QFont CodeFont() {
  QFont font;
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                    QStringLiteral("WenQuanYi Micro Hei Mono"),
                    QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  return font;
}

QLocale InterfaceLocale() {
  return QLocale(QLocale::Chinese, QLocale::China);
}

void SetUpInterface(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("megainit"));
  QApplication::setDesktopFileName(QStringLiteral("megainit"));
  // Rendered from the SVG at build time: drawing it here would slow every start.
  QIcon icon;
  for (const int size : {16, 32, 64, 128})
    icon.addFile(QStringLiteral(":/icons/megainit-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  QApplication::setFont(InterfaceFont());
  // The interface is Chinese whatever the desktop's language: Qt's own dialogs too.
  QLocale::setDefault(InterfaceLocale());
  auto* translator = new QTranslator(&app);
  if (translator->load(InterfaceLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace megainit::gui
