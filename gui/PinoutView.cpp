/*
 * Draws a chip from the pins and findings given to Show, which builds the tooltips, keeps copies
 * and asks for a repaint. Painting and tooltip lookup both take their positions from Layout,
 * computed anew from the widget's size and font, so the boxes drawn and the rows that answer the
 * mouse agree. Texts go through a cache of laid-out strings, which holds for the current font and
 * is emptied when that changes.
 */
#include "gui/PinoutView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

#include "app/AppEnglish.h"
#include "gui/FindingColors.h"
#include "gui/GuiEnglish.h"
#include "gui/ModelText.h"

namespace megainit::gui {
namespace {

// "ATmega32 (DIP40)": the device list's "M32" and the package.
QString DeviceTitle(const Device& device) {
  // The name must not be empty, as substr(1) throws on an empty one; its first letter is dropped,
  // and size() - 1 is the length of what is left.
  return QStringLiteral("ATmega%1 (DIP%2)")
      .arg(QString::fromUtf8(device.name.substr(1).data(),
                             static_cast<qsizetype>(device.name.size() - 1)))
      .arg(device.package == DipPackage::k28Pin ? 28 : 40);
}

// Compares what painting takes from the pins, in order. The number and the functions are left out
// because Show also compares the tooltips, which contain both.
bool SamePins(const std::vector<ChipPin>& a, const std::vector<ChipPin>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const ChipPin& x = a[i];
    const ChipPin& y = b[i];
    if (x.name != y.name || x.kind != y.kind || x.worst != y.worst ||
        x.users.size() != y.users.size()) {
      return false;
    }
    for (std::size_t u = 0; u < x.users.size(); ++u) {
      if (x.users[u].function != y.users[u].function || x.users[u].page != y.users[u].page ||
          x.users[u].how != y.users[u].how) {
        return false;
      }
    }
  }
  return true;
}

// What the pin's outer label says: its users' functions, or the functions it has.
QString UsesText(const ChipPin& pin) {
  if (pin.users.empty()) return ToQt(pin.functions);
  QStringList uses;
  for (const PinUser& u : pin.users) {
    const QString use = u.function == "PORT" ? ToQt(u.how) : ToQt(u.function + " " + u.page);
    if (!uses.contains(use)) uses << use;
  }
  return uses.join(QStringLiteral(", "));
}

// The two arrays are read by one index in DrawLegend, so they must keep the same order and length.
constexpr PinKind kLegend[] = {PinKind::kOutput, PinKind::kInput, PinKind::kAnalog, PinKind::kBus};
constexpr TextKey<kGuiEnglish> kLegendText[] = {"输出", "输入", "模拟", "总线/外设"};

}  // namespace

PinoutView::PinoutView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pinout"));
  // Qt then no longer clears the widget before a paint, so paintEvent has to fill the whole of it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PinoutView::Show(const Device& device, const std::vector<ChipPin>& pins,
                      const std::vector<Finding>& findings) {
  // Pin numbers must lie between 1 and pins.size(), in whatever order: they index this vector,
  // with pin 1 at 0.
  std::vector<QString> tooltips(pins.size());
  for (const ChipPin& p : pins) {
    QString& tip = tooltips[static_cast<std::size_t>(p.number - 1)];
    tip = QString::fromUtf8(GuiTr("%1 (第%2脚)")).arg(ToQt(p.name)).arg(p.number);
    if (!p.functions.empty()) tip += QStringLiteral(" ") + ToQt(p.functions);
    for (const PinUser& u : p.users) {
      tip += QStringLiteral("\n%1 (%2): %3")
                 .arg(ToQt(u.function), ToQt(TitleText(u.page.c_str())), ToQt(u.how));
    }
    // Findings are matched by port, so a pin without one gets none.
    if (!p.port) continue;
    for (const Finding& f : findings) {
      if (f.pin == p.port) tip += QStringLiteral("\n⚠ ") + ToQt(f.message);
    }
  }
  // The tooltips are built before this test because they carry the finding messages, which
  // SamePins does not see. The device is compared by address and kept as a pointer, so it must
  // outlive its use here.
  if (&device == device_ && tooltips == tooltips_ && SamePins(pins, pins_)) return;
  device_ = &device;
  pins_ = pins;
  tooltips_ = std::move(tooltips);
  update();
}

PinoutView::Geometry PinoutView::Layout() const {
  Geometry g;
  g.rows = static_cast<int>(pins_.size() / 2);
  const int line = fontMetrics().height();
  const int top = line + 6;
  const int bottom = line + 8;
  // Whole pixels per row, at least 1 however low the widget is. With 40 pins, a line height of 16
  // and a height of 500, that is (500 - 22 - 24) / 20 = 22; the body is then 440 high and the 14
  // pixels over fall below it.
  g.rowHeight = g.rows == 0 ? 0 : qMax(1, (height() - top - bottom) / g.rows);
  g.box = qMax(line + 8, 26);
  const int bodyWidth = width() / 7;
  g.body = QRect((width() - bodyWidth) / 2, top, bodyWidth, g.rowHeight * g.rows);
  return g;
}

QRect PinoutView::PinBox(int number) const {
  const Geometry g = Layout();
  if (number < 1 || number > 2 * g.rows) return {};
  const bool left = number <= g.rows;
  // Numbers run down the left side and back up the right. Of 40 pins, 20 is in row 19 on the left,
  // 21 in row 40 - 21 = 19 opposite it, and 40 in row 0.
  const int row = left ? number - 1 : 2 * g.rows - number;
  const int y = g.body.top() + row * g.rowHeight + 1;
  const int x = left ? g.body.left() - g.box : g.body.right() + 1;
  return {x, y, g.box, qMax(1, g.rowHeight - 2)};
}

QString PinoutView::ToolTipOf(int number) const {
  if (number < 1 || number > static_cast<int>(tooltips_.size())) return {};
  return tooltips_[static_cast<std::size_t>(number - 1)];
}

void PinoutView::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  const Geometry g = Layout();
  p.setPen(palette().color(QPalette::Text));
  p.drawText(QRect(0, 2, width(), fontMetrics().height()), Qt::AlignCenter,
             device_ == nullptr ? QString() : DeviceTitle(*device_));
  // The package: a dark body with the pin-1 notch.
  // Outlined, so it stands out on a dark palette too.
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.setBrush(QColor(0x30, 0x30, 0x34));
  p.setRenderHint(QPainter::Antialiasing);
  p.drawRoundedRect(g.body, 4, 4);
  p.setBrush(palette().color(QPalette::Base));
  // The notch is a circle centred on the body's top edge; the clip leaves its lower half, and save
  // and restore keep the clip off the pins.
  p.save();
  p.setClipRect(g.body);
  p.drawEllipse(QPoint(g.body.center().x(), g.body.top()), g.body.width() / 8, g.body.width() / 8);
  p.restore();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const ChipPin& pin : pins_) DrawPin(p, pin, g);
  DrawLegend(p, QRect(0, g.body.bottom() + 4, width(), height() - g.body.bottom() - 4));
}

void PinoutView::DrawPin(QPainter& p, const ChipPin& pin, const Geometry& g) const {
  const QRect box = PinBox(pin.number);
  const bool left = pin.number <= g.rows;
  const bool used = pin.kind != PinKind::kUnused;
  p.setPen(Qt::NoPen);
  p.setBrush(used ? PinKindFill(pin.kind) : palette().color(QPalette::Mid));
  p.drawRect(box);
  if (pin.worst) {
    const QColor ring =
        *pin.worst == FindingLevel::kError ? ConflictColor() : QColor(0xff, 0xa0, 0x00);
    p.setPen(QPen(ring, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(1, 1, -1, -1));
  }
  p.setPen(Qt::white);
  DrawText(p, box, Qt::AlignHCenter, QString::number(pin.number), false);

  // Inside the body the pin's name, outside what uses it.
  p.setPen(QColor(0xf0, 0xf0, 0xf0));
  const int pad = 4;
  const QRect inner(g.body.left() + pad, box.top(), g.body.width() - 2 * pad, box.height());
  DrawText(p, inner, left ? Qt::AlignLeft : Qt::AlignRight, ToQt(pin.name), used);
  const QColor text = palette().color(QPalette::Text);
  QColor faint = text;
  faint.setAlphaF(0.55);
  if (pin.worst) {
    p.setPen(FindingText(*pin.worst, palette()));
  } else {
    p.setPen(used ? text : faint);
  }
  const QRect outer =
      left ? QRect(0, box.top(), box.left() - pad, box.height())
           : QRect(box.right() + pad, box.top(), width() - box.right() - pad, box.height());
  DrawText(p, outer, left ? Qt::AlignRight : Qt::AlignLeft, UsesText(pin), false);
}

// Texts laid out once and kept (a repaint draws some hundred of them): centred
// vertically in area, aligned as asked across it, cut to its width.
void PinoutView::DrawText(QPainter& p, const QRect& area, Qt::Alignment across, const QString& text,
                          bool bold) const {
  auto& cache = texts_[bold ? 1 : 0];
  auto it = cache.find(text);
  if (it == cache.end()) {
    QFont f = font();
    f.setBold(bold);
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), f);
    // Emptied before the insert, so the entry about to be used survives; the cache holds at most
    // 513 texts.
    if (cache.size() > 512) cache.clear();
    it = cache.insert(text, {laid, f});
  }
  const QStaticText* laid = &it->text;
  QStaticText cut;
  if (laid->size().width() > area.width()) {
    const QFontMetrics metrics(it->font);
    cut = QStaticText(metrics.elidedText(text, Qt::ElideRight, area.width()));
    cut.setTextFormat(Qt::PlainText);
    cut.prepare(QTransform(), it->font);
    laid = &cut;
  }
  const QSizeF size = laid->size();
  qreal x = area.left();
  // QRect's right() is the last column inside, hence the + 1: an area 270 wide from 0 and a text
  // of 50 give 269 + 1 - 50 = 220.
  if (across & Qt::AlignRight) x = area.right() + 1 - size.width();
  if (across & Qt::AlignHCenter) x = area.left() + (area.width() - size.width()) / 2;
  const qreal y = area.top() + (area.height() - size.height()) / 2;
  p.setFont(it->font);
  p.drawStaticText(QPointF(x, y), *laid);
}

void PinoutView::DrawLegend(QPainter& p, const QRect& area) const {
  const int swatch = fontMetrics().height() - 4;
  int x = area.left() + 8;
  const int y = area.top() + (area.height() - swatch) / 2;
  // Each call draws one entry at x and moves x past it: a swatch of 12 and a label of 24 advance
  // it by 12 + 4 + 24 + 14 = 54.
  auto entry = [&](const QColor& fill, bool ring, const QString& label) {
    p.setPen(ring ? QPen(fill, 3) : Qt::NoPen);
    p.setBrush(ring ? Qt::NoBrush : QBrush(fill));
    p.drawRect(x, y, swatch, swatch);
    p.setPen(palette().color(QPalette::Text));
    x += swatch + 4;
    DrawText(p, QRect(x, y - 2, width(), swatch + 4), Qt::AlignLeft, label, false);
    x += fontMetrics().horizontalAdvance(label) + 14;
  };
  for (std::size_t i = 0; i < std::size(kLegend); ++i) {
    entry(PinKindFill(kLegend[i]), false, QString::fromUtf8(GuiTr(kLegendText[i])));
  }
  // The rings take the same two colours as in DrawPin, so a change there belongs here too.
  entry(ConflictColor(), true, QString::fromUtf8(GuiTr("错误")));
  entry(QColor(0xff, 0xa0, 0x00), true, QString::fromUtf8(GuiTr("警告")));
}

void PinoutView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The cached texts keep the font they were laid out with and would go on being drawn in it.
    texts_[0].clear();
    texts_[1].clear();
  }
  QWidget::changeEvent(event);
}

bool PinoutView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    for (const ChipPin& pin : pins_) {
      const QRect box = PinBox(pin.number);
      // The pin's whole row on its side counts.
      const bool left = pin.number <= static_cast<int>(pins_.size() / 2);
      const QRect row = left ? QRect(0, box.top(), width() / 2, box.height())
                             : QRect(width() / 2, box.top(), width() / 2, box.height());
      if (row.contains(help->pos())) {
        // Given row, Qt hides the tip once the mouse leaves it.
        QToolTip::showText(help->globalPos(), ToolTipOf(pin.number), this, row);
        return true;
      }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace megainit::gui
