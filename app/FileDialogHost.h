// The platform's file dialog, as the main window's save/load list uses it. The window
// implements it with its own file dialog; without one (the command line), picking
// "保存设置" or "加载设置" does nothing but reset the list.
#pragma once

#include <string>

#include "settings/PathDialogModel.h"

namespace megainit {

class FileDialogHost {
 public:
  struct Outcome {
    int result = PathDialogModel::kCancel;  // the file dialog's own result
    std::string fullPath;                   // for kOk: the path the user chose
  };

  virtual ~FileDialogHost() = default;
  // Runs the file dialog (open or save, as dialog.variant() says) with dialog's recent
  // list below its controls: calls dialog.Open() as it opens, and ends as if cancelled
  // when dialog.OnListDoubleClick() returns true.
  virtual Outcome RunFileDialog(PathDialogModel& dialog) = 0;
};

}  // namespace megainit
