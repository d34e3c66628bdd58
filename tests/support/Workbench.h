// A started main window with a recording prompter: the usual starting point of a test
// that drives the program as a user would.
#pragma once

#include <string>

#include "app/MainDialog.h"
#include "support/RecordingPrompter.h"

namespace megainit::test {

struct Workbench {
  RecordingPrompter prompter;
  MainDialog dialog{prompter};

  Workbench() { dialog.Initialize(); }

  // Picks list items as the user would (the crystal and device lists notify pages).
  void PickDevice(const std::string& device) {
    dialog.UserSelect(MainDialog::kDeviceList, IndexOf(MainDialog::kDeviceList, device));
  }
  void PickCrystal(const std::string& crystal) {
    dialog.UserSelect(MainDialog::kCrystalList, IndexOf(MainDialog::kCrystalList, crystal));
  }
  void PickDialect(const std::string& dialect) {
    dialog.UserSelect(MainDialog::kCompilerList, IndexOf(MainDialog::kCompilerList, dialect));
  }
  // Ticks a function-select box (by tab title) unless it is ticked already.
  void Use(const std::string& title) {
    int id = FunctionPage::CheckIdOfTitle(title);
    if (!dialog.function().IsChecked(id)) dialog.function().UserClick(id);
  }
  // Clicks "浏览代码" and returns what the code view shows.
  std::string Generate() {
    dialog.GenerateSource();
    return dialog.code().CodeText();
  }

  int IndexOf(int listId, const std::string& text) const {
    const auto& items = dialog.Get(listId).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == text) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace megainit::test
