// Reading a settings file on the command line: loaded as the window's load dialog does
// it, with what was ignored, and why, on stderr.
#pragma once

#include <ostream>
#include <string>

#include "app/MainDialog.h"

namespace megainit::cli {

// False when the file cannot be read or its "make" record is damaged: the caller stops
// with status 1. Damaged page records are warnings; the rest of the file still applies.
bool LoadSettingsFile(MainDialog& dialog, const std::string& path, std::ostream& err);

}  // namespace megainit::cli
