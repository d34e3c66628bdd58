// The last tab, "代码浏览": the generated source, read-only, for the user to copy.
#pragma once

#include <string>

#include "core/Page.h"

namespace megainit {

class CodePage : public Page {
 public:
  static constexpr int kCodeEdit = 1021;

  explicit CodePage(Prompter& prompter) : Page(prompter) {
    ReserveControls(1);
    AddEdit(kCodeEdit, true, true);
  }

  void SetCodeText(std::string text) { SetText(kCodeEdit, std::move(text)); }
  const std::string& CodeText() const { return Text(kCodeEdit); }
};

}  // namespace megainit
