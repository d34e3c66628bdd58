/*
 * Builds a dialog from the settings file and the options, checks its configuration and prints the
 * findings. The pages found damaged while loading are passed on to the check.
 */
#include "cli/CheckCommand.h"

#include <CLI/CLI.hpp>

#include "check/ConfigCheck.h"
#include "cli/JsonOutput.h"
#include "cli/StreamPrompter.h"

namespace megainit::cli {

int PrintFindings(MainDialog& dialog, const std::vector<PageId>& damaged, OutputFormat format,
                  std::ostream& out) {
  std::vector<Finding> findings = CheckConfiguration(dialog, damaged);
  if (format == OutputFormat::kJson) {
    PrintFindingsJson(findings, out);
  } else {
    for (const Finding& f : findings) out << FindingLine(f) << '\n';
  }
  return CheckExitStatus(findings);
}

CLI::App& CheckCommand::Register(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "check", "check the configuration against the pins, the PORT page and its own figures");
  AddSettingsArgument(*command);
  config_.Register(*command);
  AddFormatOption(*command, format_);
  command->footer(kCheckHelp);
  return *command;
}

int CheckCommand::Run(std::ostream& out, std::ostream& err) {
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  std::vector<PageId> damaged;
  // A settings file that fails to load gives 1 and a bad option gives 2, both before any finding
  // is printed.
  if (int status = Prepare(dialog, err, &damaged)) return status;
  int status = PrintFindings(dialog, damaged, format_, out);
  // Lost output outranks the findings: a run that would return 4 returns 1 when the flush fails.
  return Flushed(out, err) ? status : 1;
}

}  // namespace megainit::cli
