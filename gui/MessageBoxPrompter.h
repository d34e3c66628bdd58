// The window's Prompter: every message and question of the models as a message box
// owned by the main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/Prompter.h"

namespace megainit::gui {

class MessageBoxPrompter : public Prompter {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void ShowMessage(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;

  // The button texts, the same whatever translations are installed.
  static constexpr const char* kOkText = "确定";
  static constexpr const char* kYesText = "是(&Y)";
  static constexpr const char* kNoText = "否(&N)";

 private:
  QPointer<QWidget> owner_;
};

}  // namespace megainit::gui
