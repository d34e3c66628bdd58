#include "gui/InterfaceSetup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "IconPixels.h"
#include "gui/StylePictures.h"

namespace megainit::gui {
namespace {

// The first of families that is installed, alone: a family that is not makes every
// font load look for a stand-in first. None is: all of them, for Qt's closest match.
QStringList FirstInstalled(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  }
  return families;
}

}  // namespace

QFont InterfaceFont() {
  QFont font;
  // SimSun is fixed-pitch, a Latin letter half a Chinese one, and the pages' texts line
  // up columns with blanks; the stand-in keeps that.
  font.setFamilies(FirstInstalled(
      {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei Mono"),
       QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans Mono CJK SC")}));
  font.setPointSize(9);
  return font;
}

QFont CodeFont() {
  QFont font;
  font.setFamilies(FirstInstalled(
      {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei Mono"),
       QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("DejaVu Sans Mono")}));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  return font;
}

QLocale InterfaceLocale() {
  if (CurrentLanguage() == Language::kEnglish)
    return QLocale(QLocale::English, QLocale::UnitedStates);
  return QLocale(QLocale::Chinese, QLocale::China);
}

Language SystemLanguage() {
  return LanguageOfLocale(QLocale::system().name().toStdString());
}

void SetUpInterface(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("megainit"));
  QApplication::setDesktopFileName(QStringLiteral("megainit"));
  // Rendered from the SVG at build time: drawing it here would slow every start.
  QIcon windowIcon;
  for (const icon::Pixels& p : icon::kSizes) {
    windowIcon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(p.argb), p.size,
                                                   p.size, QImage::Format_ARGB32_Premultiplied)));
  }
  QApplication::setWindowIcon(windowIcon);
  QApplication::setFont(InterfaceFont());
  CacheStylePictures();
  // Qt's own dialogs speak the interface's language, whatever the desktop's.
  QLocale::setDefault(InterfaceLocale());
  // Set up again for another language, the other language's translation goes first.
  const QString name = QStringLiteral("qtbase translation");
  delete app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
  if (CurrentLanguage() == Language::kEnglish) return;  // Qt's own texts are English
  auto* translator = new QTranslator(&app);
  translator->setObjectName(name);
  if (translator->load(InterfaceLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace megainit::gui
