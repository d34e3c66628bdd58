// The check's findings, always below the pages: the count of errors and warnings, a
// button to the live pinout and the list (level, page, message). A double-click on a
// finding asks for its page and control.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "check/ConfigCheck.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace megainit::gui {

class FindingsPanel : public QWidget {
 public:
  FindingsPanel(std::function<void(const Finding&)> goTo, std::function<void()> showPinout,
                QWidget* parent = nullptr);

  // Rewrites the list only when the findings differ from those shown.
  void Show(const std::vector<Finding>& findings);

  QTreeWidget* list() const { return list_; }
  QLabel* count() const { return count_; }
  QPushButton* pinoutButton() const { return pinout_; }
  const std::vector<Finding>& Shown() const { return shown_; }

 private:
  std::function<void(const Finding&)> goTo_;
  QLabel* count_;
  QPushButton* pinout_;
  QTreeWidget* list_;
  std::vector<Finding> shown_;
  bool drawn_ = false;
};

}  // namespace megainit::gui
