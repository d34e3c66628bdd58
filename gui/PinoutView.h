// The live pinout: the selected device's DIP package with every used pin coloured by
// how it is used (output, input, analog, taken by a bus or peripheral), a pin the
// check finds fault with outlined in red (an error) or amber (a warning), and a tooltip
// naming the pin's users and findings.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "check/ConfigCheck.h"

namespace megainit::gui {

class PinoutView : public QWidget {
 public:
  explicit PinoutView(QWidget* parent = nullptr);

  // What to draw; repaints only when it differs from what is shown.
  void Show(const Device& device, const std::vector<ChipPin>& pins,
            const std::vector<Finding>& findings);

  const std::vector<ChipPin>& Pins() const { return pins_; }
  // Where a package pin's box is drawn (1-based), for tests and tooltips.
  QRect PinBox(int number) const;
  QString ToolTipOf(int number) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Geometry {
    QRect body;
    int rows;
    int rowHeight;
    int box;
  };
  Geometry Layout() const;
  void DrawPin(QPainter& painter, const ChipPin& pin, const Geometry& g) const;
  void DrawLegend(QPainter& painter, const QRect& area) const;
  void DrawText(QPainter& painter, const QRect& area, Qt::Alignment across, const QString& text,
                bool bold) const;

  struct LaidText {
    QStaticText text;
    QFont font;
  };
  mutable QHash<QString, LaidText> texts_[2];  // normal and bold
  const Device* device_ = nullptr;
  std::vector<ChipPin> pins_;
  std::vector<QString> tooltips_;  // by pin number - 1
};

}  // namespace megainit::gui
