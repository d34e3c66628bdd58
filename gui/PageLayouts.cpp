#include "gui/PageLayouts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <cstring>

#include "gui/FormsEnglish.h"

// ui_<Form>.h of every form in gui/pages (made by the build).
#include "PageFormIncludes.inc"

namespace megainit::gui {
namespace {

QString Caption(const QString& text) {
  return QString::fromUtf8(TextIn(kFormsEnglish, text.toUtf8().constData()));
}

// The forms' captions are Chinese; in English each takes its text from the catalogue.
void TranslateCaptions(QWidget& widget) {
  if (CurrentLanguage() == Language::kChinese) return;
  for (auto* label : widget.findChildren<QLabel*>()) label->setText(Caption(label->text()));
  for (auto* button : widget.findChildren<QAbstractButton*>()) {
    button->setText(Caption(button->text()));
  }
  for (auto* group : widget.findChildren<QGroupBox*>()) group->setTitle(Caption(group->title()));
}

template <class Form>
void SetUp(QWidget& widget) {
  Form form;
  form.setupUi(&widget);
  TranslateCaptions(widget);
}

struct FormEntry {
  const char* name;
  void (*setUp)(QWidget&);
};

constexpr FormEntry kForms[] = {
#include "PageFormEntries.inc"
};

}  // namespace

bool SetUpPageLayout(PageId page, QWidget& widget) {
  const char* form = RowOf(page).form;
  if (form == nullptr) return false;
  for (const FormEntry& entry : kForms) {
    if (std::strcmp(entry.name, form) == 0) {
      entry.setUp(widget);
      return true;
    }
  }
  return false;
}

}  // namespace megainit::gui
