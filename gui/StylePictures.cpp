#include "gui/StylePictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <cstddef>

namespace megainit::gui {
namespace {

// The group-box frame of Qt's Fusion style.
constexpr const char* kPictures[] = {
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"};

// A number as QPixmap::load writes it into a cache name: its bytes in memory order, each
// as two hex digits, the low one first.
template <typename T>
QString CacheDigits(T value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  QString text;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    text += QLatin1Char(kDigits[bytes[i] & 0xf]);
    text += QLatin1Char(kDigits[bytes[i] >> 4]);
  }
  return text;
}

// The name QPixmap::load caches a file's picture under (a plain pixmap, not a bitmap).
// Should a Qt name them otherwise, the style loads the picture itself, as without this.
QString CacheName(const QFileInfo& file) {
  constexpr unsigned kPixmapType = 0;
  return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
         CacheDigits(static_cast<unsigned>(file.lastModified().toSecsSinceEpoch())) +
         CacheDigits(static_cast<quint64>(file.size())) + CacheDigits(kPixmapType);
}

}  // namespace

void CacheStylePictures() {
  for (const char* path : kPictures) {
    const QFileInfo file(QString::fromLatin1(path));
    if (!file.exists()) continue;
    QImageReader reader(file.filePath(), "png");
    // The PNG reader alone: no plugin is asked.
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) QPixmapCache::insert(CacheName(file), QPixmap::fromImage(picture));
  }
}

}  // namespace megainit::gui
