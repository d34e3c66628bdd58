#include "gui/PinPictureView.h"

#include <QPainter>
#include <array>

namespace megainit::gui {
namespace {

struct Picture {
  int id;
  const char* resource;  // labelled in Chinese
  const char* english;   // the same drawing labelled in English
  int width;
  int height;
};

// The model's picture ids, our drawings of them and their natural sizes.
constexpr std::array<Picture, 5> kPictures{{
    {152, ":/pictures/m32-pins.svg", ":/pictures/m32-pins-en.svg", 733, 575},
    {161, ":/pictures/hall-ir-sensors.svg", ":/pictures/hall-ir-sensors-en.svg", 787, 488},
    {162, ":/pictures/ir-receivers.svg", ":/pictures/ir-receivers-en.svg", 585, 378},
    {174, ":/pictures/other-parts.svg", ":/pictures/other-parts-en.svg", 555, 331},
    {180, ":/pictures/m8-pins.svg", ":/pictures/m8-pins-en.svg", 615, 481},
}};

const Picture* Find(int id) {
  for (const Picture& p : kPictures) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

}  // namespace

PinPictureView::PinPictureView(PinPage& model, QWidget* parent) : QWidget(parent), model_(model) {
  renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

QString PinPictureView::ResourceOf(int pictureId, Language language) {
  const Picture* p = Find(pictureId);
  if (p == nullptr) return {};
  return QString::fromLatin1(language == Language::kEnglish ? p->english : p->resource);
}

QSize PinPictureView::NaturalSizeOf(int pictureId) {
  const Picture* p = Find(pictureId);
  return p == nullptr ? QSize() : QSize(p->width, p->height);
}

void PinPictureView::Refresh() {
  const int wanted = model_.Picture();
  if (wanted == shown_) return;
  const QString resource = ResourceOf(wanted);
  // A picture that does not load leaves the previous one in place.
  if (resource.isEmpty() || !renderer_.load(resource)) {
    if (shown_ != 0) renderer_.load(ResourceOf(shown_));
    return;
  }
  renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
  shown_ = wanted;
  cache_ = QPixmap();
  update();
}

void PinPictureView::paintEvent(QPaintEvent* /*event*/) {
  if (shown_ == 0) return;
  const qreal ratio = devicePixelRatioF();
  if (cache_.isNull() || cache_.deviceIndependentSize() != QSizeF(size()) ||
      cache_.devicePixelRatio() != ratio) {
    // Rendered at the page's size: the picture is stretched, but its lines stay sharp.
    cache_ = QPixmap(size() * ratio);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(Qt::white);
    QPainter painter(&cache_);
    renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
  }
  QPainter p(this);
  p.drawPixmap(0, 0, cache_);
}

}  // namespace megainit::gui
