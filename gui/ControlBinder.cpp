/*
 * Pairs each control of a dialog model with a layout widget by object name and keeps the two in
 * step. The constructor checks the whole layout before it connects any signal. From then on a user
 * action goes from the widget's signal to a User method of the model, then to the callback, whose
 * owner is expected to call Refresh. Refresh reads each control back from the model and Show
 * writes only what differs, so the model has the last word on what a widget displays.
 */
#include "gui/ControlBinder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "gui/ModelText.h"

namespace megainit::gui {
namespace {

QStringList ToQtList(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list.append(ToQt(item));
  return list;
}

// A multi-line edit holds CR LF; the widget holds line feeds.
std::string FromDisplayLines(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQt(s);
}

// The name a layout gives a control's widget: "c" and the control's id ("c1030",
// "c-2"). By hand: a regular expression here would be the start-up's only one.
bool IsControlName(const QString& name) {
  // A bare "c" or "c-" has no digits and is refused, as is "c10x". For "c-2" the digits start at
  // index 2, for "c1030" at index 1.
  if (!name.startsWith(QLatin1Char('c'))) return false;
  const qsizetype digits = name.size() > 1 && name[1] == QLatin1Char('-') ? 2 : 1;
  if (name.size() == digits) return false;
  return std::all_of(name.begin() + digits, name.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

// The binder is a child of root and is deleted with it. Model and callback are used by every later
// signal, so the model must outlive the binder. Layout faults are collected rather than thrown one
// at a time, and no signal is connected until the list is known to be empty.
ControlBinder::ControlBinder(Dialog& model, QWidget& root, const std::string& name,
                             std::function<void()> afterUserAction)
    : QObject(&root), model_(model), afterUserAction_(std::move(afterUserAction)) {
  QHash<QString, QWidget*> named;
  QStringList problems;
  const QList<QWidget*> widgets = root.findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    const QString objectName = w->objectName();
    if (!IsControlName(objectName)) continue;
    // The first widget found keeps the name; a second one is a fault, because the control could be
    // bound to only one of them.
    if (named.contains(objectName)) {
      problems << QStringLiteral("two widgets are named %1").arg(objectName);
      continue;
    }
    named.insert(objectName, w);
  }

  bindings_.reserve(model.Controls().size());
  for (const Control& control : model.Controls()) {
    const QString objectName = ObjectNameOf(control.id);
    // take removes the widget from the map, so what remains after the loop is exactly the set of
    // widgets no control asked for.
    QWidget* widget = named.take(objectName);
    if (widget == nullptr) {
      problems << QStringLiteral("control %1 (%2) has no widget %3")
                      .arg(control.id)
                      .arg(QLatin1String(ControlKindName(control.kind)), objectName);
      continue;
    }
    WidgetKind kind{};
    if (!KindFits(control, widget, kind)) {
      problems << QStringLiteral("control %1 (%2) needs %3, but %4 is a %5")
                      .arg(control.id)
                      .arg(QLatin1String(ControlKindName(control.kind)),
                           QLatin1String(ExpectedClass(control)), objectName,
                           QLatin1String(widget->metaObject()->className()));
      continue;
    }
    bindings_.push_back(Binding{control.id, kind, widget, {}, {}, false});
  }
  if (!problems.isEmpty()) {
    throw BindError("layout of \"" + name + "\": " + FromQt(problems.join(QStringLiteral("; "))));
  }
  // QHash has no fixed order, so the order of unbound_ means nothing.
  for (QWidget* w : named) unbound_.push_back(w);
  for (Binding& b : bindings_) Connect(b);
}

// Tells whether the widget's class suits the control and sets the kind Connect and Show switch on.
// They cast with static_cast on the strength of this check, so a kind must not be accepted here
// for a class they don't expect. kind may be set even when the answer is false; it counts only
// with true.
bool ControlBinder::KindFits(const Control& control, QWidget* widget, WidgetKind& kind) {
  switch (control.kind) {
    case ControlKind::ListBox:
      // A list the user types into is an editable combo box, and only such a list is.
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        kind = WidgetKind::kCombo;
        return combo->isEditable() == control.editable;
      }
      if (qobject_cast<QListWidget*>(widget) != nullptr) {
        kind = WidgetKind::kList;
        return !control.editable;
      }
      return false;
    case ControlKind::Edit:
      if (control.multiline) {
        kind = WidgetKind::kTextEdit;
        return qobject_cast<QPlainTextEdit*>(widget) != nullptr;
      }
      kind = WidgetKind::kLineEdit;
      return qobject_cast<QLineEdit*>(widget) != nullptr;
    case ControlKind::CheckBox:
      if (control.radioGroup != 0) {
        kind = WidgetKind::kRadio;
        return qobject_cast<QRadioButton*>(widget) != nullptr;
      }
      kind = WidgetKind::kCheck;
      return qobject_cast<QCheckBox*>(widget) != nullptr;
    case ControlKind::Slider:
      kind = WidgetKind::kSlider;
      return qobject_cast<QSlider*>(widget) != nullptr;
    case ControlKind::Label:
      kind = WidgetKind::kLabel;
      return qobject_cast<QLabel*>(widget) != nullptr;
  }
  return false;
}

// Wording for the error message only. It has to follow the same cases as KindFits, or the message
// would ask for a widget that is then refused.
const char* ControlBinder::ExpectedClass(const Control& control) {
  switch (control.kind) {
    case ControlKind::ListBox:
      return control.editable ? "an editable QComboBox"
                              : "a QComboBox (not editable) or a QListWidget";
    case ControlKind::Edit:
      return control.multiline ? "a QPlainTextEdit" : "a QLineEdit";
    case ControlKind::CheckBox:
      return control.radioGroup != 0 ? "a QRadioButton" : "a QCheckBox";
    case ControlKind::Slider:
      return "a QSlider";
    case ControlKind::Label:
      return "a QLabel";
  }
  return "?";
}

void ControlBinder::Connect(Binding& binding) {
  // The handlers capture the id by value, not the binding, so they do not depend on where
  // bindings_ stores its elements.
  const int id = binding.id;
  QWidget* w = binding.widget;
  switch (binding.kind) {
    case WidgetKind::kCombo: {
      auto* combo = static_cast<QComboBox*>(w);
      // activated: the user's choice only, also of the item already selected.
      connect(combo, &QComboBox::activated, this, [this, id](int index) {
        model_.UserSelect(id, index);
        UserActed();
      });
      if (combo->isEditable()) {
        // The items are the model's: Enter in the edit must not add one.
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id](const QString& text) {
          model_.UserType(id, FromQt(text));
          UserActed();
        });
      }
      break;
    }
    case WidgetKind::kList:
      // currentRowChanged also fires when the program changes the row, as textChanged and
      // valueChanged below do for their widgets. The signal blocker in Show is what keeps those
      // writes from coming back as user actions.
      connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this,
              [this, id](int row) {
                model_.UserSelect(id, row);
                UserActed();
              });
      break;
    case WidgetKind::kLineEdit:
      connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this,
              [this, id](const QString& text) {
                model_.UserType(id, FromQt(text));
                UserActed();
              });
      break;
    case WidgetKind::kTextEdit: {
      auto* edit = static_cast<QPlainTextEdit*>(w);
      // The signal carries no text, so the whole content is read again and passed on with CR LF
      // line ends.
      connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
        model_.UserType(id, FromDisplayLines(edit->toPlainText()));
        UserActed();
      });
      break;
    }
    case WidgetKind::kCheck:
    case WidgetKind::kRadio: {
      auto* button = static_cast<QAbstractButton*>(w);
      // The model keeps radio groups exclusive; it may also clear every button.
      button->setAutoExclusive(false);
      // clicked is not emitted by setChecked, so only real clicks arrive. Qt has already toggled
      // the button by then; the next Refresh sets it to whatever state the model decided on.
      connect(button, &QAbstractButton::clicked, this, [this, id] {
        model_.UserClick(id);
        UserActed();
      });
      break;
    }
    case WidgetKind::kSlider:
      connect(static_cast<QSlider*>(w), &QSlider::valueChanged, this, [this, id](int value) {
        model_.UserSlide(id, value);
        UserActed();
      });
      break;
    case WidgetKind::kLabel:
      // Model texts are plain: "<" and "&" are characters, not markup.
      static_cast<QLabel*>(w)->setTextFormat(Qt::PlainText);
      break;
  }
}

// The model must already hold the change when this runs, since the callback redraws from it. An
// empty callback is allowed; the widgets then wait for an explicit Refresh.
void ControlBinder::UserActed() {
  if (afterUserAction_) afterUserAction_();
}

// Gives nullptr for an unknown id, and also for a widget that has been destroyed since, because
// the binding holds a QPointer.
QWidget* ControlBinder::WidgetOf(int id) const {
  for (const Binding& b : bindings_) {
    if (b.id == id) return b.widget;
  }
  return nullptr;
}

void ControlBinder::Refresh() {
  for (Binding& b : bindings_) {
    if (b.widget.isNull()) continue;
    Show(b, model_.Get(b.id));
  }
}

// Each write is preceded by a comparison, so a refresh during typing leaves caret and selection
// alone where nothing changed. Within a case the order matters: items before selection, selection
// before edit text, range before value.
void ControlBinder::Show(Binding& b, const Control& c) {
  QWidget* w = b.widget;
  // Without the blocker a write to a list, text edit or slider would call the model and the
  // callback again from inside the refresh. It does not cover the inner line edit of a combo box,
  // but textEdited is not emitted for text set by the program.
  const QSignalBlocker blocker(w);
  w->setEnabled(c.enabled);
  switch (b.kind) {
    case WidgetKind::kCombo: {
      auto* combo = static_cast<QComboBox*>(w);
      // Items are rewritten only on a change, since clearing drops the current index and the edit
      // text. Filling an empty combo box can select its first item by itself, so the model's
      // selection, -1 included, is compared afterwards.
      if (!b.written || b.items != c.items || combo->count() != static_cast<int>(c.items.size())) {
        combo->clear();
        combo->addItems(ToQtList(c.items));
        b.items = c.items;
      }
      if (combo->currentIndex() != c.selection) combo->setCurrentIndex(c.selection);
      // This follows the index, because changing the index puts that item's text into the edit and
      // would overwrite typed text.
      if (combo->isEditable()) {
        const QString text = ToQt(c.text);
        if (combo->currentText() != text) combo->setEditText(text);
      }
      break;
    }
    case WidgetKind::kList: {
      auto* list = static_cast<QListWidget*>(w);
      if (!b.written || b.items != c.items) {
        list->clear();
        list->addItems(ToQtList(c.items));
        b.items = c.items;
      }
      if (list->currentRow() != c.selection) list->setCurrentRow(c.selection);
      break;
    }
    case WidgetKind::kLineEdit: {
      auto* edit = static_cast<QLineEdit*>(w);
      edit->setReadOnly(c.readOnly);
      const QString text = ToQt(c.text);
      // Rewriting an equal text would move the user's cursor to the end.
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case WidgetKind::kTextEdit: {
      auto* edit = static_cast<QPlainTextEdit*>(w);
      edit->setReadOnly(c.readOnly);
      // The stored text saves converting a long text on each refresh. After typing, the model's
      // text differs from the stored one but the widget already shows it; the second comparison
      // then avoids setPlainText, which would reset the caret and the undo history.
      if (!b.written || b.text != c.text) {
        const QString text = ToDisplay(c.text);
        if (edit->toPlainText() != text) edit->setPlainText(text);
        b.text = c.text;
      }
      break;
    }
    case WidgetKind::kCheck:
    case WidgetKind::kRadio: {
      auto* button = static_cast<QAbstractButton*>(w);
      if (button->isChecked() != c.checked) button->setChecked(c.checked);
      // A box without a caption of its own keeps the layout's.
      if (!c.text.empty() && (!b.written || b.text != c.text)) {
        // A caption is plain text: "&" is shown, not a shortcut mark.
        button->setText(ToQt(c.text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b.text = c.text;
      }
      break;
    }
    case WidgetKind::kSlider: {
      auto* slider = static_cast<QSlider*>(w);
      if (slider->minimum() != c.minimum || slider->maximum() != c.maximum) {
        slider->setRange(c.minimum, c.maximum);
      }
      // The range has to be set first because Qt clamps the value to it. Going from 0..10 to
      // 0..100 with position 50, setting the value first would leave the slider at 10.
      if (slider->value() != c.position) slider->setValue(c.position);
      break;
    }
    case WidgetKind::kLabel:
      if (!b.written || b.text != c.text) {
        static_cast<QLabel*>(w)->setText(ToDisplay(c.text));
        b.text = c.text;
      }
      break;
  }
  // Until this is set, the stored items and text are not trusted. An empty model text would
  // otherwise equal the empty stored one, and a label would keep the layout's text.
  b.written = true;
}

}  // namespace megainit::gui
