// megainit-cli check: the configuration check's findings, one line each.
#pragma once

#include <ostream>

#include "app/MainDialog.h"

namespace megainit::cli {

inline constexpr const char* kCheckHelp =
    "Each finding is one line: LEVEL<TAB>CODE<TAB>PAGE<TAB>CONTROL-ID<TAB>MESSAGE, LEVEL\n"
    "being error, warning or info. Exit status 0 without errors and warnings, 3 with\n"
    "warnings only, 4 with an error.";

// Prints the findings; returns the exit status they give.
int PrintFindings(MainDialog& dialog, std::ostream& out);

}  // namespace megainit::cli
