/*
 * Settles one path, taken from the recent list or from a file dialog's result. Open loads the
 * list, OnListDoubleClick may take an entry from it, and Finish decides which path counts and
 * saves. Both ways take the chosen entry out of recent_ first, because SaveRecentList passes the
 * path and the other entries separately.
 */
#include "settings/CPathDialog.h"

#include <algorithm>

#include "core/Format.h"

namespace megainit {

CPathDialog::CPathDialog(Prompter& prompter, Variant variant, std::filesystem::path recentListFile)
    : Dialog(prompter), variant_(variant), list_(std::move(recentListFile)) {
  AddLabel(kHintLabel, kHint);
  AddList(kRecentList);
}

void CPathDialog::Open() {
  pickedFromList_ = false;
  LoadRecentList();
}

void CPathDialog::LoadRecentList() {
  recent_ = list_.LoadRecentList();
  SetItems(kRecentList, recent_);
}

bool CPathDialog::OnListDoubleClick() {
  int index = Selection(kRecentList);
  if (index < 0) return false;
  chosenPath_ = SelectedText(kRecentList);
  if (static_cast<std::size_t>(index) < recent_.size()) {
    recent_.erase(recent_.begin() + index);
  }
  pickedFromList_ = true;
  return true;
}

int CPathDialog::Finish(int fileDialogResult, const std::string& fullPath) {
  // A double click wins over whatever the file dialog returned, and its entry is used as it
  // stands, with no extension added.
  if (pickedFromList_) {
    SaveRecentList();
    return kOk;
  }
  if (fileDialogResult != kOk) return fileDialogResult;
  chosenPath_ = fullPath;
  std::string_view path = chosenPath_;
  // Compares four characters, so kExtension has to be that long to match. The view is not used
  // after the append, which may move the text under it.
  if (path.size() < 4 || !EqualsNoCase(path.substr(path.size() - 4), kExtension)) {
    chosenPath_ += kExtension;
  }
  auto same = std::find_if(recent_.begin(), recent_.end(), [this](const std::string& entry) {
    return EqualsNoCase(entry, chosenPath_);
  });
  if (same != recent_.end()) recent_.erase(same);
  SaveRecentList();
  return kOk;
}

void CPathDialog::SaveRecentList() {
  list_.SaveRecentList(chosenPath_, recent_);
}

}  // namespace megainit
