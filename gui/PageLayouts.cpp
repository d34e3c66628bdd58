#include "gui/PageLayouts.h"

#include <cstring>

// ui_<Form>.h of every form in gui/pages (made by the build).
#include "PageFormIncludes.inc"

namespace megainit::gui {
namespace {

template <class Form>
void SetUp(QWidget& widget) {
  Form form;
  form.setupUi(&widget);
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
