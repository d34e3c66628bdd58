/*
 * Reports left presses and double clicks as signals with the tab's index and does not call
 * QTabBar's own input handlers, so the selection moves only when a receiver sets it. Qt sends a
 * press before the double click, so TabClicked comes before TabDoubleClicked.
 */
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

namespace {

// A left click is the strip's; other buttons go to the window. tab: the one under it.
bool TakeLeftButton(QMouseEvent* event, const QTabBar& bar, int& tab) {
  if (event->button() != Qt::LeftButton) {
    // An ignored event goes on to the parent widget.
    event->ignore();
    return false;
  }
  event->accept();
  tab = bar.tabAt(event->position().toPoint());
  return true;
}

}  // namespace

void PageTabBar::mousePressEvent(QMouseEvent* event) {
  int tab = -1;
  if (TakeLeftButton(event, *this, tab)) emit TabClicked(tab);
}

void PageTabBar::mouseDoubleClickEvent(QMouseEvent* event) {
  int tab = -1;
  if (TakeLeftButton(event, *this, tab)) emit TabDoubleClicked(tab);
}

void PageTabBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

void PageTabBar::keyPressEvent(QKeyEvent* event) {
  // Ignored so that the parent still gets the key.
  event->ignore();
}

void PageTabBar::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

}  // namespace megainit::gui
