/*
 * Keeps one measured size next to a fingerprint of the setup it belongs to, and hands it back only
 * while both fingerprints match. The fingerprint is taken once, in the constructor, so the window
 * needs its final font, style and screen by then. Keep replaces the stored pair, so one setup is
 * remembered at a time.
 */
#include "gui/PageAreaMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

namespace megainit::gui {
namespace {

constexpr const char* kSetupKey = "pageArea/setup";
constexpr const char* kSizeKey = "pageArea/size";

// Everything the pages' sizes follow from, but the forms and the code, which change
// only with the program file.
QString SetupOf(const QWidget& window) {
  // Path, length and modification time stand for the build: replacing or moving the program makes
  // the kept size stale.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  // The font really matched, which can differ from the one requested; the key holds both.
  const QFontInfo font(window.font());
  const QScreen* screen = window.screen();
  return QStringList{QString::fromLatin1(qVersion()),
                     QGuiApplication::platformName(),
                     window.style()->name(),
                     window.font().toString(),
                     font.family(),
                     QString::number(font.pixelSize()),
                     QString::number(screen == nullptr ? 0 : screen->logicalDotsPerInch()),
                     QString::number(window.devicePixelRatioF()),
                     program.absoluteFilePath(),
                     QString::number(program.size()),
                     program.lastModified().toString(Qt::ISODateWithMs)}
      .join(QLatin1Char('|'));
}

}  // namespace

PageAreaMemory::PageAreaMemory(const std::filesystem::path& configDirectory, const QWidget& window)
    : file_(QString::fromStdString((configDirectory / kFileName).string())),
      setup_(SetupOf(window)) {}

QSize PageAreaMemory::Recall() const {
  const QSettings kept(file_, QSettings::IniFormat);
  // A missing file or key reads as an empty string, which never equals the joined fingerprint.
  if (kept.value(QLatin1String(kSetupKey)).toString() != setup_) return {};
  // A missing or unreadable value gives -1 by -1, which the range test turns down.
  const QSize size = kept.value(QLatin1String(kSizeKey)).toSize();
  // A size no page area has is a damaged file.
  return size.width() > 0 && size.height() > 0 && size.width() < 100000 && size.height() < 100000
             ? size
             : QSize();
}

void PageAreaMemory::Keep(const QSize& size) const {
  QSettings kept(file_, QSettings::IniFormat);
  kept.setValue(QLatin1String(kSetupKey), setup_);
  kept.setValue(QLatin1String(kSizeKey), size);
}

}  // namespace megainit::gui
