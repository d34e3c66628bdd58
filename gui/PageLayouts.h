// The layout of each page: the Designer form (gui/pages/<Page>.ui) that holds its
// widgets, static captions and group boxes.
#pragma once

#include <QWidget>

#include "app/PageTable.h"

namespace megainit::gui {

// Builds the page's form into an empty widget; false for a page without a form (the
// code view and the pin pictures draw themselves).
bool SetUpPageLayout(PageId page, QWidget& widget);

}  // namespace megainit::gui
