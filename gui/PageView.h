// One configuration page drawn from its Designer form: the form's widgets bound to the
// page model's controls.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/Page.h"
#include "gui/ControlBinder.h"

namespace megainit::gui {

class PageView : public QWidget {
 public:
  // setUp builds the form into the view; the binder then finds the page's controls in
  // it (BindError when one has no fitting widget).
  PageView(Page& model, const std::string& title, const std::function<void(QWidget&)>& setUp,
           std::function<void()> afterUserAction, QWidget* parent = nullptr);

  ControlBinder& binder() { return *binder_; }
  void Refresh() { binder_->Refresh(); }

  // Applies the sizes a form asks for in its widgets' dynamic properties:
  // "visibleLines" (a text box or a caption shows that many lines) and "visibleChars"
  // (that many average characters across).
  static void ApplyFormSizes(QWidget& form);
  // Chains the Tab key through form's controls as they are laid out: group by group
  // (a group box, or the form itself), each from top to bottom and, within a row,
  // from left to right.
  static void OrderTabsTopToBottom(QWidget& form);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ControlBinder* binder_ = nullptr;
};

}  // namespace megainit::gui
