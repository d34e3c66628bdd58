// The file dialog for settings files without its widgets: the recent-files list below
// the usual controls, what a double-click on it does, and what the dialog's result is.
//
// The window runs the platform's file dialog; around it, it calls Open() when the
// dialog opens, OnListDoubleClick() for a double-click on list 1076 (true: end the file
// dialog as if cancelled) and Finish() with the file dialog's result, which returns
// what DoModal returns.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "settings/RecentFileList.h"

namespace megainit {

class PathDialogModel : public Dialog {
 public:
  enum class Variant { kOpen, kSave };

  static constexpr int kHintLabel = -1;  // a static text without an id of its own
  static constexpr int kRecentList = 1076;
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;
  static constexpr const char* kHint = "墨禾友情提示: (^_^)  可以双击下面选项快速打开文件";
  static constexpr const char* kFilter = "墨禾设置文件 (*.avr)|*.avr||";
  static constexpr const char* kExtension = ".avr";
  // kFilter in the current language.
  static const char* FilterText();

  PathDialogModel(Prompter& prompter, Variant variant, std::filesystem::path recentListFile);

  Variant variant() const { return variant_; }

  // The dialog opens: the picked-from-list flag is cleared and the list is filled.
  void Open();
  void LoadRecentList();
  // A double-click on the list: with an entry selected, it becomes the chosen path and
  // true is returned (the file dialog is to end).
  bool OnListDoubleClick();
  // The file dialog has ended with result (kOk or another) and, for kOk, its full path.
  int Finish(int fileDialogResult, const std::string& fullPath);
  // As Finish, but path.ini is not written yet: a load writes it (SaveRecentList) only
  // once the file has proved to be a settings file.
  int Choose(int fileDialogResult, const std::string& fullPath);
  // A file chosen outside the dialog (the command line), taken as its path stands: the
  // list is read and the file will go first in it.
  void ChooseFile(const std::string& path);
  void SaveRecentList();

  const std::string& ChosenPath() const { return chosenPath_; }
  const std::vector<std::string>& RecentList() const { return recent_; }
  bool PickedFromList() const { return pickedFromList_; }

 private:
  Variant variant_;
  RecentFileList list_;
  void TakeChosenOutOfList();

  std::string chosenPath_;
  std::vector<std::string> recent_;
  bool pickedFromList_ = false;
};

}  // namespace megainit
