/*
 * Keeps the chosen path and the recent entries in step while a file dialog runs, so that saving
 * can write the chosen path first and the others after it. Opening clears the double-click flag
 * and fills the list. A double-click or the dialog's result then sets the path and takes it out of
 * the entries. Saving comes last because it writes what those steps left behind.
 */
#include "settings/PathDialogModel.h"

#include <algorithm>

#include "core/Format.h"
#include "settings/SettingsEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kSettingsEnglish> Tr;

}  // namespace

const char* PathDialogModel::FilterText() {
  return Tr(kFilter);
}

PathDialogModel::PathDialogModel(Prompter& prompter, Variant variant,
                                 std::filesystem::path recentListFile)
    : Dialog(prompter), variant_(variant), list_(std::move(recentListFile)) {
  AddLabel(kHintLabel, Tr(kHint));
  AddList(kRecentList);
}

void PathDialogModel::Open() {
  pickedFromList_ = false;
  LoadRecentList();
}

void PathDialogModel::LoadRecentList() {
  recent_ = list_.LoadRecentList();
  SetItems(kRecentList, recent_);
}

bool PathDialogModel::OnListDoubleClick() {
  int index = Selection(kRecentList);
  // With nothing selected the path, the entries and the flag stay as they were.
  if (index < 0) return false;
  chosenPath_ = SelectedText(kRecentList);
  if (static_cast<std::size_t>(index) < recent_.size()) {
    recent_.erase(recent_.begin() + index);
  }
  pickedFromList_ = true;
  return true;
}

int PathDialogModel::Finish(int fileDialogResult, const std::string& fullPath) {
  int result = Choose(fileDialogResult, fullPath);
  if (result == kOk) SaveRecentList();
  return result;
}

int PathDialogModel::Choose(int fileDialogResult, const std::string& fullPath) {
  // A double-click ends the file dialog as if cancelled, so the flag is tested before the result;
  // the other way round the pick would be lost as a cancel.
  if (pickedFromList_) return kOk;
  if (fileDialogResult != kOk) return fileDialogResult;
  chosenPath_ = fullPath;
  std::string_view path = chosenPath_;
  // The length is tested first, as size() - 4 would wrap around for a shorter path. "a.AVR" stays
  // as it is, "a.txt" becomes "a.txt.avr".
  if (path.size() < 4 || !EqualsNoCase(path.substr(path.size() - 4), kExtension)) {
    chosenPath_ += kExtension;
  }
  // Done after the extension is added, so that the entries are compared with the final path.
  TakeChosenOutOfList();
  return kOk;
}

void PathDialogModel::ChooseFile(const std::string& path) {
  LoadRecentList();
  pickedFromList_ = false;
  chosenPath_ = path;
  TakeChosenOutOfList();
}

// The chosen file goes first when the list is saved: its old place is dropped.
void PathDialogModel::TakeChosenOutOfList() {
  auto same = std::find_if(recent_.begin(), recent_.end(), [this](const std::string& entry) {
    return EqualsNoCase(entry, chosenPath_);
  });
  if (same != recent_.end()) recent_.erase(same);
}

void PathDialogModel::SaveRecentList() {
  list_.SaveRecentList(chosenPath_, recent_);
}

}  // namespace megainit
