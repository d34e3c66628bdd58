// megainit-cli check: the configuration check's findings, one line each.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "cli/Command.h"

namespace megainit::cli {

inline constexpr const char* kCheckHelp =
    "Each finding is one line: LEVEL<TAB>CODE<TAB>PAGE<TAB>CONTROL-ID<TAB>MESSAGE, LEVEL\n"
    "being error, warning or info. Exit status 0 without errors and warnings, 3 with\n"
    "warnings only, 4 with an error.";

// Prints the findings; returns the exit status they give. damaged: the pages whose
// records the loaded file held damaged.
int PrintFindings(MainDialog& dialog, const std::vector<PageId>& damaged, std::ostream& out);

class CheckCommand : public ConfigurationCommand {
 public:
  CLI::App& Register(CLI::App& app) override;
  int Run(std::ostream& out, std::ostream& err) override;
};

}  // namespace megainit::cli
