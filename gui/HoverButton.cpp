#include "gui/HoverButton.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace megainit::gui {
namespace {

constexpr int kOutlineCorner = 8;  // the corner ellipse of the outline and the window shape
constexpr int kFrameCorner = 6;

}  // namespace

HoverButton::HoverButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
}

HoverButton::Look HoverButton::CurrentLook() const {
  if (!isEnabled()) return Look::kDisabled;
  if (isDown() || hovered_) return Look::kHot;
  if (hasFocus()) return Look::kFocused;
  return Look::kNormal;
}

QColor HoverButton::FrameColour(Look look) {
  switch (look) {
    case Look::kDisabled:
      return {236, 236, 236};
    case Look::kHot:
      return {255, 220, 0};
    case Look::kFocused:
      return {0, 250, 0};
    case Look::kNormal:
      return {0, 250, 255};
  }
  return {};
}

QColor HoverButton::TextColour(Look look) {
  switch (look) {
    case Look::kHot:
      return {255, 0, 255};
    case Look::kFocused:
      return {0, 0, 255};
    case Look::kDisabled:
    case Look::kNormal:
      break;
  }
  return {};
}

QColor HoverButton::RowColour(Look look, int y) {
  switch (look) {
    case Look::kDisabled:
      return {230 - y / 6, 230 - y / 6, 230 - y / 6};
    case Look::kHot:
      return {255 - y / 6, 255 - y / 5, 238 - y / 3};
    case Look::kFocused:
      return {238 - y / 3, 255 - y / 7, 238 - y / 3};
    case Look::kNormal:
      return {238 - y / 3, 255 - y / 7, 255 - y / 7};
  }
  return {};
}

void HoverButton::paintEvent(QPaintEvent* /*event*/) {
  const Look look = CurrentLook();
  const int w = width();
  const int h = height();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);

  // Outline: one black pixel round a white face. Pixel x covers [x, x + 1), so a
  // one-pixel pen on the outermost pixels runs along x + 0.5.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), kOutlineCorner / 2.0, kOutlineCorner / 2.0);

  // Frame: two pixels wide, inset by two; one pixel lower at the bottom for the focused
  // and the normal look. A two-pixel pen on the pixels a and a + 1 runs along a + 1.
  const int bottomInset = (look == Look::kFocused || look == Look::kNormal) ? 1 : 2;
  p.setPen(QPen(FrameColour(look), 2));
  p.drawRoundedRect(QRectF(3, 3, w - 6, h - bottomInset - 4), kFrameCorner / 2.0,
                    kFrameCorner / 2.0);

  // Gradient: one row at a time, its colour from the row's own y.
  p.setPen(Qt::NoPen);
  for (int y = 4; y < h - 4; ++y) p.fillRect(QRect(3, y, w - 7, 1), RowColour(look, y));

  // Text: centred by its measured extent; pressed, one pixel right and down.
  const QFontMetrics metrics(font());
  // The text as drawn: a lone '&' marks the mnemonic and takes no room ("&&" is one).
  const QString shown = text();
  QString plain;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] != QLatin1Char('&') || (i + 1 < shown.size() && shown[i + 1] == QLatin1Char('&')))
      plain += shown[i];
  }
  const int cx = metrics.horizontalAdvance(plain);
  const int cy = metrics.height();
  int x = w / 2 - cx / 2;
  int y = h / 2 - cy / 2;
  if (isDown()) {
    ++x;
    ++y;
  }
  const QRect textRect(x, y, cx + 1, cy);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  if (look == Look::kDisabled) {
    // Embossed: a light copy one pixel lower right under the shadowed text.
    p.setPen(palette().color(QPalette::Light));
    p.drawText(textRect.translated(1, 1), flags, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(textRect, flags, text());
    return;
  }
  const QColor colour = TextColour(look);
  p.setPen(colour.isValid() ? colour : QColor(Qt::black));
  p.drawText(textRect, flags, text());
}

void HoverButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  // The window shape: the rounded outline; clicks outside it do not reach the button.
  QBitmap shape(size());
  shape.fill(Qt::color0);
  QPainter p(&shape);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::color1);
  p.setBrush(Qt::color1);
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kOutlineCorner / 2.0,
                    kOutlineCorner / 2.0);
  p.end();
  setMask(shape);
}

bool HoverButton::hitButton(const QPoint& pos) const {
  return mask().isEmpty() ? QPushButton::hitButton(pos) : mask().contains(pos);
}

void HoverButton::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(true);
  QPushButton::mouseMoveEvent(event);
}

void HoverButton::enterEvent(QEnterEvent* event) {
  SetHovered(true);
  QPushButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
  SetHovered(false);
  QPushButton::leaveEvent(event);
}

void HoverButton::SetHovered(bool hovered) {
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  update();
}

}  // namespace megainit::gui
