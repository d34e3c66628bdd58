/*
 * Keeps one dialog per model, found by the model's address, built at its first run and used again
 * later.
 */
#include "gui/PathDialogHost.h"

#include "gui/PathFileDialog.h"

namespace megainit::gui {

PathDialogHost::PathDialogHost() = default;
// Defined here because destroying the held dialogs needs the complete PathFileDialog.
PathDialogHost::~PathDialogHost() = default;

PathFileDialog& PathDialogHost::DialogFor(PathDialogModel& dialog) {
  auto& slot = dialogs_[&dialog];
  if (!slot) {
    QWidget* owner = dialog.variant() == PathDialogModel::Variant::kSave ? owner_.data() : nullptr;
    slot = std::make_unique<PathFileDialog>(dialog, owner);
  }
  return *slot;
}

FileDialogHost::Outcome PathDialogHost::RunFileDialog(PathDialogModel& dialog) {
  PathFileDialog& fileDialog = DialogFor(dialog);
  Outcome outcome;
  // Set before Run, which returns only with the dialog's result.
  running_ = &fileDialog;
  outcome.result = fileDialog.Run(outcome.fullPath);
  running_ = nullptr;
  return outcome;
}

}  // namespace megainit::gui
