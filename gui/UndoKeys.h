// The window's undo and redo keys, from whichever of its widgets has the focus: Ctrl+Z
// undoes, Ctrl+Shift+Z and Ctrl+Y redo. They come before a line edit's own typing undo,
// whose typing is a step of the window's history anyway. The history hears when the
// focus moves and when a slider is let go: typing or a drag then ends its step.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace megainit {
class UndoHistory;
}

namespace megainit::gui {

class UndoKeys : public QObject {
  Q_OBJECT

 public:
  // changed runs after an undo or redo that changed something (the window redraws).
  UndoKeys(QWidget& window, UndoHistory& history, std::function<void()> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(QObject* object) const;

  QWidget& window_;
  UndoHistory& history_;
  std::function<void()> changed_;
};

}  // namespace megainit::gui
