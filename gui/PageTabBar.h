// The tab strip of the main window. Only the mouse changes the page shown: a click
// selects the tab under it, a double-click closes it; the keyboard and the wheel do not
// move the selection, which always follows the page shown.
#pragma once

#include <QTabBar>

namespace megainit::gui {

class PageTabBar : public QTabBar {
  Q_OBJECT

 public:
  explicit PageTabBar(QWidget* parent = nullptr);

 signals:
  // tab: the index under the mouse, -1 beside the tabs.
  void TabClicked(int tab);
  void TabDoubleClicked(int tab);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace megainit::gui
