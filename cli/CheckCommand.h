// megainit-cli check: the configuration check's findings, one line each.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "cli/Command.h"
#include "cli/OutputFormat.h"

namespace megainit::cli {

inline constexpr const char* kCheckHelp =
    "Each finding is one line: LEVEL<TAB>CODE<TAB>PAGE<TAB>CONTROL-ID<TAB>MESSAGE, LEVEL\n"
    "being error, warning or info. Exit status 0 without errors and warnings, 3 with\n"
    "warnings only, 4 with an error.";

// Prints the findings, as lines or as one JSON document; returns the exit status they
// give. damaged: the pages whose records the loaded file held damaged.
int PrintFindings(MainDialog& dialog, const std::vector<PageId>& damaged, OutputFormat format,
                  std::ostream& out);

class CheckCommand : public ConfigurationCommand {
 public:
  CLI::App& Register(CLI::App& app) override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  OutputFormat format_ = OutputFormat::kText;
};

}  // namespace megainit::cli
