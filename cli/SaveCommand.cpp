#include "cli/SaveCommand.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/SettingsFile.h"
#include "cli/SettingsInput.h"
#include "cli/StreamPrompter.h"
#include "cli/Validators.h"
#include "platform/FileEditLock.h"

namespace megainit::cli {

CLI::App& SaveCommand::Register(CLI::App& app) {
  CLI::App* command = app.add_subcommand(
      "save", "write the settings file of a configuration, editing the file when it exists");
  command
      ->add_option("output", file_,
                   "settings file (.avr) to write; an existing one is loaded first and keeps "
                   "its other lines")
      ->required()
      ->check(NotEmpty());
  CLI::Option* fromOption =
      command->add_option("--from", from_, "settings file (.avr) to load first instead of OUTPUT")
          ->check(NotEmpty());
  command
      ->add_flag("--defaults", defaults_,
                 "start from the start-up settings instead of what OUTPUT holds")
      ->excludes(fromOption);
  config_.Register(*command);
  return *command;
}

int SaveCommand::Run(std::ostream& /*out*/, std::ostream& err) {
  // From the look at the file to the write: a save of the same file by another process
  // waits, so it edits what this one wrote.
  FileEditLock lock(file_);
  std::string source = from_;
  std::error_code ec;
  // A file that does not exist yet starts from the start-up settings; one that cannot
  // even be looked at is loaded, so the reason is reported.
  if (source.empty() && !defaults_ && (std::filesystem::exists(file_, ec) || ec)) source = file_;
  StreamPrompter prompter(err);
  CommandWindow window(prompter);
  MainDialog& dialog = *window;
  dialog.Initialize();
  if (!source.empty()) {
    LoadOutcome loaded = LoadSettingsFile(dialog, source, err);
    if (loaded == LoadOutcome::kNotUsable && from_.empty()) {
      err << "megainit-cli: to write it from the start-up settings (its other lines are kept), "
             "add --defaults\n";
    }
    if (loaded != LoadOutcome::kLoaded) return 1;
  }
  if (!config_.Apply(dialog, err)) return 2;
  std::string error;
  if (!SaveSettings(dialog, file_, &error)) {
    err << "megainit-cli: cannot write \"" << file_ << "\": " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace megainit::cli
