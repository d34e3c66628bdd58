// What a window shows, as one text: every page but the code view (as `show` prints it),
// the main window's lists and the tab strip.
#pragma once

#include <sstream>
#include <string>

#include "app/MainDialog.h"
#include "cli/ShowCommand.h"

namespace megainit::test {

inline std::string ShownWindow(MainDialog& dialog) {
  std::ostringstream out;
  for (const PageRow& row : kPageTable) {
    if (row.id != PageId::kCode) cli::ShowPage(row.title, dialog.page(row.id), out);
  }
  for (int list : {MainDialog::kCrystalList, MainDialog::kDeviceList, MainDialog::kCompilerList}) {
    out << list << ' ' << dialog.SelectedText(list) << '\n';
  }
  for (const std::string& title : dialog.tab().TabTitles()) out << title << '|';
  return out.str();
}

}  // namespace megainit::test
