#include "cli/Cli.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <iostream>
#include <optional>
#include <utility>

#include "cli/CheckCommand.h"
#include "cli/Command.h"
#include "cli/GenerateCommand.h"
#include "cli/SaveCommand.h"
#include "cli/ShowCommand.h"
#include "cli/Validators.h"
#include "core/Language.h"
#include "platform/DescriptorBuffer.h"

namespace megainit::cli {
namespace {

constexpr const char* kCommands = "generate, show, save, check";
constexpr const char* kMoreHelp = "Run with --help for more information.\n";

// The top level takes no argument but a command: name what it did not understand.
int UnknownCommand(const std::vector<std::string>& extras, std::ostream& err) {
  if (extras.empty()) {
    err << "megainit-cli: a command is required (choose from: " << kCommands << ")\n";
  } else if (extras.front().starts_with("-")) {
    err << "megainit-cli: unknown option \"" << extras.front()
        << "\" before the command (choose from: " << kCommands << ")\n";
  } else {
    err << "megainit-cli: unknown command \"" << extras.front() << "\" (choose from: " << kCommands
        << ")\n";
  }
  err << kMoreHelp;
  return 2;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& /*in*/, std::ostream& out,
        std::ostream& err) {
  CLI::App app{"megainit-cli: initialisation code for the ATmega8, ATmega16 and ATmega32",
               "megainit-cli"};
  app.set_version_flag("--version", std::string("megainit-cli ") + MEGAINIT_VERSION);
  app.require_subcommand(0, 1);
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string("megainit-cli: ") + e.what() + "\n" + kMoreHelp;
  });

  GenerateCommand generate;
  ShowCommand show;
  SaveCommand save;
  CheckCommand check;
  // In the order --help lists them.
  std::array<std::pair<Command*, CLI::App*>, 4> commands{{
      {&generate, nullptr},
      {&show, nullptr},
      {&save, nullptr},
      {&check, nullptr},
  }};
  // Chinese unless asked, whatever the locale: scripts read the output.
  std::string language = "zh";
  for (auto& [command, registered] : commands) {
    registered = &command->Register(app);
    registered
        ->add_option("--lang", language,
                     "language of the texts and the generated comments: zh (default) or en")
        ->check(CLI::IsMember({"zh", "en"}));
  }
  // Set after the commands exist, so they do not inherit it: what the top level does not
  // understand is reported by name below.
  app.allow_extras();

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  if (!reversed.empty()) reversed.pop_back();  // the program name
  if (std::optional<std::string> empty = EmptyAssignment(args)) {
    err << "megainit-cli: " << *empty << ": the value is empty\n" << kMoreHelp;
    return 2;
  }
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e, out, err);
    // --help and --version end here too: their text must have reached the output.
    if (code == 0) return Flushed(out, err) ? 0 : 1;
    return 2;
  }
  if (!app.remaining().empty() || app.get_subcommands().empty()) {
    return UnknownCommand(app.remaining(), err);
  }
  LanguageScope scope(ParseLanguage(language).value_or(Language::kChinese));
  for (auto& [command, registered] : commands) {
    if (registered->parsed()) return command->Run(out, err);
  }
  return UnknownCommand(app.remaining(), err);  // not reached: a command was parsed
}

int Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args(argv, argv + argc);
  return Run(args, in, out, err);
}

int RunOnStandardStreams(int argc, char** argv) {
  CommandWindow::LeaveToProcessExit();
  DescriptorBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  return Run(argc, argv, std::cin, out, std::cerr);
}

}  // namespace megainit::cli
