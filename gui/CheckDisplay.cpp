/*
 * Runs the configuration check on the model and spreads its one report over the findings list, the
 * pinout and the marks on page controls. Refresh must run after the model changes, since it
 * replaces the stored report that ShowPinout later draws from without checking again. GoTo works
 * the other way, leading from a finding back to its page and widget.
 */
#include "gui/CheckDisplay.h"

#include <QScrollArea>
#include <algorithm>

#include "check/ConfigCheck.h"
#include "gui/FindingsPanel.h"
#include "gui/ModelText.h"
#include "gui/PinoutView.h"

namespace megainit::gui {
namespace {

// A result line takes no focus: the text typed before it, which it follows from, does.
int TypedControlOf(const Dialog& page, int control) {
  const std::vector<Control>& controls = page.Controls();
  auto at = std::find_if(controls.begin(), controls.end(),
                         [control](const Control& c) { return c.id == control; });
  // An id that is not on the page, or is no label, comes back unchanged. For a label the walk goes
  // backwards to the nearest field that accepts typing; if there is none, the label itself is the
  // answer.
  if (at == controls.end() || at->kind != ControlKind::Label) return control;
  while (at != controls.begin()) {
    --at;
    const bool typed =
        at->kind == ControlKind::Edit || (at->kind == ControlKind::ListBox && at->editable);
    if (typed && at->enabled && !at->readOnly) return at->id;
  }
  return control;
}

}  // namespace

CheckDisplay::CheckDisplay(MainDialog& model, FindingsPanel& panel,
                           std::function<PinoutView*()> pinout, WidgetOf widgetOf)
    : model_(model), panel_(panel), pinout_(std::move(pinout)), widgetOf_(std::move(widgetOf)) {}

void CheckDisplay::Refresh() {
  report_ = CheckWithPins(model_);
  panel_.Show(report_.findings);
  if (PinoutView* pinout = pinout_()) ShowPinout(*pinout);
  std::vector<ControlMark> marks;
  for (const Finding& f : report_.findings) {
    const PageRow* row = FindRowByTitle(f.page);
    // Only non-info findings that name a control on a known page become marks. The widget may
    // still be nullptr here; FindingMarks::Show skips those.
    if (f.level == FindingLevel::kInfo || f.control == 0 || row == nullptr) continue;
    marks.push_back({widgetOf_(row->id, f.control), f.level, ToQt(f.message)});
  }
  marks_.Show(marks);
}

void CheckDisplay::ShowPinout(PinoutView& pinout) const {
  pinout.Show(model_.CurrentDevice(), report_.pins, report_.findings);
}

void CheckDisplay::GoTo(const Finding& finding, const std::function<void()>& refresh) {
  const PageRow* row = FindRowByTitle(finding.page);
  if (row == nullptr || !model_.SelectPageTab(row->id)) return;
  // The redraw comes before the widget lookup, because widgetOf_ gives nullptr for a control whose
  // widget does not exist yet.
  refresh();
  if (finding.control == 0) return;
  QWidget* w = widgetOf_(row->id, TypedControlOf(model_.page(row->id), finding.control));
  if (w == nullptr) return;
  // The page area scrolls on a small screen: the control into view.
  for (QWidget* up = w->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
      scroll->ensureWidgetVisible(w);
      break;
    }
  }
  w->setFocus(Qt::OtherFocusReason);
}

}  // namespace megainit::gui
