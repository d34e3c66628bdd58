// The layout of each page: the Designer form (gui/pages/<form>.ui, named in the page's
// row) that holds its widgets, static captions and group boxes.
#pragma once

#include <QWidget>

#include "app/PageTable.h"

namespace megainit::gui {

// Builds the form the page's row names into an empty widget; false for a page whose row
// names none (the code view and the pin pictures draw themselves) or a form not built.
bool SetUpPageLayout(PageId page, QWidget& widget);

}  // namespace megainit::gui
