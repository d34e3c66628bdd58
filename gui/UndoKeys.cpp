/*
 * Filters the whole application's events to turn Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y into steps of one
 * history for a window's widgets. A change of focus or a released slider calls EndTyping on that
 * history. Events count only within this window, not in a dialog, whose window() is its own.
 */
#include "gui/UndoKeys.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/UndoHistory.h"

namespace megainit::gui {

UndoKeys::UndoKeys(QWidget& window, UndoHistory& history, std::function<void()> changed)
    : QObject(&window), window_(window), history_(history), changed_(std::move(changed)) {
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (InWindow(old) || InWindow(now)) history_.EndTyping();
  });
}

bool UndoKeys::InWindow(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && widget->window() == &window_;
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QAbstractSlider*>(watched) &&
      InWindow(watched)) {
    history_.EndTyping();
    return false;
  }
  if (event->type() != QEvent::KeyPress || !InWindow(watched)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Other modifiers, such as the keypad's, are masked out so they do not spoil the comparison.
  const Qt::KeyboardModifiers mods =
      key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool undo = key->key() == Qt::Key_Z && mods == Qt::ControlModifier;
  const bool redo =
      (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      (key->key() == Qt::Key_Y && mods == Qt::ControlModifier);
  if (!undo && !redo) return false;
  if (undo ? history_.Undo() : history_.Redo()) changed_();
  // Consumed even when nothing was undone or redone, so a text field's own undo does not run
  // instead.
  return true;
}

}  // namespace megainit::gui
