// The main window's large push buttons: rounded, with a vertical colour gradient and a
// two-pixel frame whose colours tell whether the mouse rests on the button, it is
// pressed, it has the keyboard focus or it is disabled. Outside the rounded outline the
// corners belong to the window behind: they are neither drawn nor clickable.
#pragma once

#include <QColor>
#include <QPushButton>

namespace megainit::gui {

class HoverButton : public QPushButton {
  Q_OBJECT

 public:
  enum class Look { kDisabled, kHot, kFocused, kNormal };

  explicit HoverButton(const QString& text, QWidget* parent = nullptr);

  bool IsHovered() const { return hovered_; }
  // The look the button is drawn in now: disabled first, then pressed or hovered,
  // then focused.
  Look CurrentLook() const;

  // The colours of each look: the frame, the text (invalid: the palette's), and the
  // gradient's row y counted from the button's top.
  static QColor FrameColour(Look look);
  static QColor TextColour(Look look);
  static QColor RowColour(Look look, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetHovered(bool hovered);

  bool hovered_ = false;
};

}  // namespace megainit::gui
