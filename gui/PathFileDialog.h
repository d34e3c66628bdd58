// The file dialog for settings files: the usual file dialog with, below its controls,
// the hint line and the list of recently used files (a double-click opens one at once).
// The decisions are the PathDialogModel's; this draws it.
#pragma once

#include <QFileDialog>
#include <memory>

#include "settings/PathDialogModel.h"

namespace megainit::gui {

class ControlBinder;

class PathFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  PathFileDialog(PathDialogModel& model, QWidget* owner);
  ~PathFileDialog() override;

  // Runs the dialog once: the model's Open, the dialog, and its result.
  int Run(std::string& fullPath);

  PathDialogModel& model() { return model_; }
  ControlBinder& binder() { return *binder_; }

  // The path a save writes to when the user confirms typed: ".avr" added unless the
  // name ends in it (case ignored).
  static QString SavedPath(const QString& typed);

 public slots:
  void accept() override;

 private:
  PathDialogModel& model_;
  ControlBinder* binder_ = nullptr;
};

}  // namespace megainit::gui
