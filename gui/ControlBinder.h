// Draws the controls of one dialog model in the widgets of a layout and carries the
// user's actions back to the model.
//
// Every control of the model has its widget below the root, named "c" + its id; the
// widget's class follows the control's kind (a list is a QComboBox or a QListWidget, one
// the user types into an editable QComboBox, an edit a QLineEdit or, multi-line, a
// QPlainTextEdit, a check box a QCheckBox or, in a
// radio group, a QRadioButton, a slider a QSlider, a label a QLabel). A missing widget
// or one of the wrong class is a fault of the layout: the constructor throws BindError
// naming every such control. After each user action the binder calls the refresh given
// to it, which redraws the widgets from the models (with signals blocked, so the
// program's own writes never count as user actions).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Dialog.h"

namespace megainit::gui {

class BindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ControlBinder : public QObject {
  Q_OBJECT

 public:
  // name: how errors name the dialog (e.g. its tab title).
  ControlBinder(Dialog& model, QWidget& root, const std::string& name,
                std::function<void()> afterUserAction);

  // Every widget from its control.
  void Refresh();

  QWidget* WidgetOf(int id) const;
  // Widgets named like a control ("c" + a number) that no control of the model has.
  const std::vector<QWidget*>& UnboundWidgets() const { return unbound_; }
  Dialog& model() { return model_; }

 private:
  enum class WidgetKind { kCombo, kList, kLineEdit, kTextEdit, kCheck, kRadio, kSlider, kLabel };
  struct Binding {
    int id;
    WidgetKind kind;
    QPointer<QWidget> widget;
    // What was last written to widgets the user cannot change, to skip rewriting.
    std::vector<std::string> items;
    std::string text;
    bool written = false;
  };

  static bool KindFits(const Control& control, QWidget* widget, WidgetKind& kind);
  static const char* ExpectedClass(const Control& control);
  void Connect(Binding& binding);
  void Show(Binding& binding, const Control& control);
  void UserActed();

  Dialog& model_;
  std::function<void()> afterUserAction_;
  std::vector<Binding> bindings_;
  std::vector<QWidget*> unbound_;
};

}  // namespace megainit::gui
