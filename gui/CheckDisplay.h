// What the window shows of the configuration check after every action: the findings
// list, the live pinout and the marks on the pages, all from one run of the check (the
// rules and the code of `megainit-cli check`).
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "app/MainDialog.h"
#include "check/ConfigCheck.h"
#include "gui/FindingMarks.h"

namespace megainit::gui {

class FindingsPanel;
class PinoutView;

class CheckDisplay {
 public:
  // widgetOf: the widget of a page's control, nullptr where there is none (yet).
  using WidgetOf = std::function<QWidget*(PageId page, int control)>;
  // pinout: the live pinout's view, nullptr while the pin page has none.
  CheckDisplay(MainDialog& model, FindingsPanel& panel, std::function<PinoutView*()> pinout,
               WidgetOf widgetOf);

  void Refresh();
  // Draws the last check's pins in a pinout view built since.
  void ShowPinout(PinoutView& pinout) const;
  // A finding's page shown (refresh redraws the window) and the focus on its control.
  void GoTo(const Finding& finding, const std::function<void()>& refresh);

  const FindingMarks& marks() const { return marks_; }

 private:
  MainDialog& model_;
  FindingsPanel& panel_;
  std::function<PinoutView*()> pinout_;
  WidgetOf widgetOf_;
  CheckReport report_;
  FindingMarks marks_;
};

}  // namespace megainit::gui
