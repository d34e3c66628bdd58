// Runs the save/load list's file dialogs as Qt file dialogs: one per model (the save
// dialog owned by the main window, the load dialog by none), kept while the window
// lives, so each reopens where it was left.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "app/FileDialogHost.h"

namespace megainit::gui {

class PathFileDialog;

class PathDialogHost : public FileDialogHost {
 public:
  PathDialogHost();
  ~PathDialogHost() override;

  void SetOwner(QWidget* owner) { owner_ = owner; }
  Outcome RunFileDialog(PathDialogModel& dialog) override;

  // The dialog drawn for a model, created on first use.
  PathFileDialog& DialogFor(PathDialogModel& dialog);
  // The dialog now running, nullptr when none is.
  PathFileDialog* Running() const { return running_; }

 private:
  QPointer<QWidget> owner_;
  std::map<PathDialogModel*, std::unique_ptr<PathFileDialog>> dialogs_;
  PathFileDialog* running_ = nullptr;
};

}  // namespace megainit::gui
