// What the window tells in Chinese when a settings file the user opened did not load as a
// whole. The command line prints the report's own English reasons instead.
#pragma once

#include <string>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"

namespace megainit {

// The message for a report that is not complete: a file not read, a file that is no
// settings file (nothing was applied), or a file loaded in part (what was left out). The
// lists' texts are those the dialog shows after the load.
std::string LoadProblemText(const LoadReport& report, const std::string& path,
                            const MainDialog& dialog);

}  // namespace megainit
