#include "gui/PageTabBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace megainit::gui {

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(true);
  setDrawBase(false);
}

void PageTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  emit TabClicked(tabAt(event->position().toPoint()));
}

void PageTabBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  emit TabDoubleClicked(tabAt(event->position().toPoint()));
}

void PageTabBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

void PageTabBar::keyPressEvent(QKeyEvent* event) {
  event->ignore();
}

void PageTabBar::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

}  // namespace megainit::gui
