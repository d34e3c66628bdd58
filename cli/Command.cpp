#include "cli/Command.h"

#include <CLI/CLI.hpp>

#include "cli/SettingsInput.h"
#include "cli/Validators.h"
#include "platform/DescriptorBuffer.h"
#include "platform/SystemError.h"

namespace megainit::cli {
namespace {

// A pointer that outlives main keeps a window left to the exit reachable, so leak
// checkers pass it; volatile, so that the optimiser keeps a store nothing reads.
MainDialog* volatile leftToExit = nullptr;

}  // namespace

void ConfigurationCommand::AddSettingsArgument(CLI::App& command) {
  command.add_option("settings", settings_, "settings file (.avr) to load first")
      ->check(NotEmpty());
}

int ConfigurationCommand::Prepare(MainDialog& dialog, std::ostream& err,
                                  std::vector<PageId>* damaged) {
  dialog.Initialize();
  if (!settings_.empty() &&
      LoadSettingsFile(dialog, settings_, err, damaged) != LoadOutcome::kLoaded) {
    return 1;
  }
  return config_.Apply(dialog, err) ? 0 : 2;
}

CommandWindow::~CommandWindow() {
  if (!leaveToExit_) return;
  leftToExit = dialog_.release();
}

bool Flushed(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return true;
  auto* buffer = dynamic_cast<DescriptorBuffer*>(out.rdbuf());
  err << "megainit-cli: cannot write standard output: "
      << (buffer != nullptr && buffer->error() != 0 ? SystemErrorText(buffer->error())
                                                    : std::string("the stream failed"))
      << '\n';
  return false;
}

}  // namespace megainit::cli
