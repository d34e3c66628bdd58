// One command of megainit-cli: it adds itself and its options to the command line, and
// does its work once the command line chose it. cli/Cli.cpp dispatches to them.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "cli/ConfigOptions.h"

namespace CLI {
class App;
}

namespace megainit::cli {

class Command {
 public:
  virtual ~Command() = default;
  // Adds the command to app, its options in the order --help lists them; returns it.
  virtual CLI::App& Register(CLI::App& app) = 0;
  // After a parse that chose the command: does its work and returns the exit status.
  virtual int Run(std::ostream& out, std::ostream& err) = 0;
};

// generate, show and check: they start from the started window, a settings file loaded
// into it when one is named, then the options, as if the user changed the lists and
// boxes after loading.
class ConfigurationCommand : public Command {
 protected:
  // The positional argument naming the settings file.
  void AddSettingsArgument(CLI::App& command);
  // Returns 0, or the exit status of the failure. damaged, when given, receives the pages
  // whose records the file held damaged.
  int Prepare(MainDialog& dialog, std::ostream& err, std::vector<PageId>* damaged = nullptr);

  std::string settings_;
  ConfigOptions config_;
};

// The window a command works in. When the command is the whole process (set by
// RunOnStandardStreams), the process ends right after it, and the system takes the
// memory back at once where destroying every page and control would cost a tenth of
// the run; the window is then left, reachable, to the exit. Elsewhere (tests, fuzzers,
// several commands in one process) it is destroyed as usual.
class CommandWindow {
 public:
  explicit CommandWindow(Prompter& prompter) : dialog_(std::make_unique<MainDialog>(prompter)) {}
  ~CommandWindow();
  CommandWindow(const CommandWindow&) = delete;
  CommandWindow& operator=(const CommandWindow&) = delete;
  MainDialog& operator*() { return *dialog_; }
  MainDialog* operator->() { return dialog_.get(); }

  // Called once the process is known to end when the command returns.
  static void LeaveToProcessExit() { leaveToExit_ = true; }

 private:
  static inline bool leaveToExit_ = false;
  std::unique_ptr<MainDialog> dialog_;
};

// Flushes standard output; when that or an earlier write failed, says so with the
// system's reason and returns false.
bool Flushed(std::ostream& out, std::ostream& err);

}  // namespace megainit::cli
