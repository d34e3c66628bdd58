// Reading a settings file on the command line: loaded as the window's load dialog does
// it, with what was ignored, and why, on stderr.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/MainDialog.h"

namespace megainit::cli {

enum class LoadOutcome {
  kLoaded,      // damaged page records, if any, were warnings
  kUnreadable,  // the file cannot be read
  kNotUsable,   // its "make" record is damaged: no page settings were applied
};

// Anything but kLoaded: the caller stops with status 1. ignored, when given, receives the
// pages in use whose damaged records were left out.
LoadOutcome LoadSettingsFile(MainDialog& dialog, const std::string& path, std::ostream& err,
                             std::vector<PageId>* ignored = nullptr);

}  // namespace megainit::cli
