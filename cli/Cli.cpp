#include "cli/Cli.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "cli/CheckCommand.h"
#include "cli/ConfigOptions.h"
#include "cli/KeptUserCode.h"
#include "cli/SettingsInput.h"
#include "cli/ShowCommand.h"
#include "cli/StreamPrompter.h"
#include "cli/Validators.h"
#include "core/Encoding.h"
#include "core/Format.h"
#include "platform/DescriptorBuffer.h"
#include "platform/FileEditLock.h"
#include "platform/FileWriter.h"
#include "platform/SystemError.h"

namespace megainit::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommands = "generate, show, save, check";
constexpr const char* kMoreHelp = "Run with --help for more information.\n";

// Flushes standard output; when that or an earlier write failed, says so with the
// system's reason and returns false.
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

struct OutputOptions {
  std::string file;
  std::string encoding = "utf-8";
  bool keepUserCode = false;
  bool force = false;

  void Register(CLI::App& command) {
    CLI::Option* output =
        command.add_option("-o,--output", file, "write to FILE instead of standard output")
            ->check(NotEmpty());
    command.add_option("--encoding", encoding, "encoding of the source")
        ->check(CLI::IsMember({"utf-8", "gbk"}, CLI::ignore_case));
    CLI::Option* keep =
        command
            .add_flag("--keep-user-code", keepUserCode,
                      "mark the places for the user's code and carry what FILE holds there "
                      "into the new text")
            ->needs(output);
    command
        .add_flag("--force", force,
                  "with --keep-user-code: replace a FILE that has no markers (its code is lost), "
                  "or edits outside its markers")
        ->needs(keep);
  }
  bool Gbk() const { return EqualsNoCase(encoding, "gbk"); }

  // Writes text in the chosen encoding; false (reported) when that fails. A file is
  // written as settings files are: whole or not at all.
  bool Write(const std::string& text, std::ostream& out, std::ostream& err) const {
    std::string bytes = text;
    if (Gbk() && !Utf8ToGbk(text, bytes)) {
      err << "megainit-cli: the text cannot be written in GBK\n";
      return false;
    }
    if (file.empty()) {
      out << bytes;
      return Flushed(out, err);
    }
    std::string error;
    if (!WriteWholeFile(file, bytes, error)) {
      err << "megainit-cli: cannot write \"" << file << "\": " << error << '\n';
      return false;
    }
    return true;
  }
};

// What generate, show and save start from: the started window, a settings file loaded
// into it when one is named, then the options, as if the user changed the lists and
// boxes after loading. Returns 0, or the exit status of the failure.
int Prepare(MainDialog& dialog, const std::string& settings, const ConfigOptions& config,
            std::ostream& err, std::vector<PageId>* damaged = nullptr) {
  dialog.Initialize();
  if (!settings.empty() &&
      LoadSettingsFile(dialog, settings, err, damaged) != LoadOutcome::kLoaded) {
    return 1;
  }
  return config.Apply(dialog, err) ? 0 : 2;
}

int Generate(const std::string& settings, const ConfigOptions& config, const OutputOptions& output,
             std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!settings.empty() && !output.file.empty() && fs::equivalent(settings, output.file, ec)) {
    err << "megainit-cli: the output \"" << output.file << "\" is the settings file \"" << settings
        << "\"; the source would overwrite it\n";
    return 2;
  }
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  if (int status = Prepare(dialog, settings, config, err)) return status;
  dialog.SetSourceOptions({config.IsrDialect(), output.keepUserCode});
  dialog.GenerateSource();
  if (prompter.Asked()) return 1;  // the PORT question: nothing was generated
  std::string text = dialog.code().CodeText();
  // Keeping the user's code edits the file (read it, merge, write it back): as a save, it
  // waits for any other edit of the file by this program and holds it off until written.
  std::optional<FileEditLock> editing;
  if (output.keepUserCode) {
    editing.emplace(output.file);
    if (!KeepUserCode(output.file, output.Gbk(), output.force, text, err)) return 1;
  }
  return output.Write(text, out, err) ? 0 : 1;
}

int Check(const std::string& settings, const ConfigOptions& config, std::ostream& out,
          std::ostream& err) {
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  std::vector<PageId> damaged;
  if (int status = Prepare(dialog, settings, config, err, &damaged)) return status;
  int status = PrintFindings(dialog, damaged, out);
  return Flushed(out, err) ? status : 1;
}

int Show(const std::string& settings, const ConfigOptions& config, const std::string& title,
         std::ostream& out, std::ostream& err) {
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  if (int status = Prepare(dialog, settings, config, err)) return status;
  if (!title.empty()) {
    Page* page = dialog.PageByTitle(title);
    if (page == nullptr) {
      err << "megainit-cli: unknown page \"" << title << "\" (choose from:";
      for (const PageRow& row : kPageTable) err << ' ' << row.title;
      err << ")\n";
      return 2;
    }
    ShowPage(title, *page, out);
  } else {
    for (const std::string& tab : dialog.tab().TabTitles()) {
      ShowPage(tab, *dialog.PageByTitle(tab), out);
    }
  }
  return Flushed(out, err) ? 0 : 1;
}

// Edits the file where it is: it is loaded first unless another source (--from) or the
// start-up settings (--defaults) are asked for.
int Save(const std::string& file, const std::string& from, bool defaults,
         const ConfigOptions& config, std::ostream& err) {
  // From the look at the file to the write: a save of the same file by another process
  // waits, so it edits what this one wrote.
  FileEditLock lock(file);
  std::string source = from;
  std::error_code ec;
  // A file that does not exist yet starts from the start-up settings; one that cannot
  // even be looked at is loaded, so the reason is reported.
  if (source.empty() && !defaults && (fs::exists(file, ec) || ec)) source = file;
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  dialog.Initialize();
  if (!source.empty()) {
    LoadOutcome loaded = LoadSettingsFile(dialog, source, err);
    if (loaded == LoadOutcome::kNotUsable && from.empty()) {
      err << "megainit-cli: to write it from the start-up settings (its other lines are kept), "
             "add --defaults\n";
    }
    if (loaded != LoadOutcome::kLoaded) return 1;
  }
  if (!config.Apply(dialog, err)) return 2;
  std::string error;
  if (!SaveSettings(dialog, file, &error)) {
    err << "megainit-cli: cannot write \"" << file << "\": " << error << '\n';
    return 1;
  }
  return 0;
}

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

  ConfigOptions config;
  OutputOptions output;
  std::string settings;
  CLI::App* generate = app.add_subcommand("generate", "write the generated C source");
  generate->add_option("settings", settings, "settings file (.avr) to load first")
      ->check(NotEmpty());
  config.Register(*generate);
  output.Register(*generate);

  ConfigOptions showConfig;
  std::string showSettings, showTitle;
  CLI::App* show = app.add_subcommand("show", "print what every page displays");
  show->add_option("settings", showSettings, "settings file (.avr) to load first")
      ->check(NotEmpty());
  show->add_option("--page", showTitle, "only the page with this tab title")->check(NotEmpty());
  showConfig.Register(*show, /*withDialect=*/false);
  show->footer(kShowFormatHelp);

  ConfigOptions saveConfig;
  std::string saveFile, saveFrom;
  bool saveDefaults = false;
  CLI::App* save = app.add_subcommand(
      "save", "write the settings file of a configuration, editing the file when it exists");
  save->add_option("output", saveFile,
                   "settings file (.avr) to write; an existing one is loaded first and keeps "
                   "its other lines")
      ->required()
      ->check(NotEmpty());
  CLI::Option* fromOption =
      save->add_option("--from", saveFrom, "settings file (.avr) to load first instead of OUTPUT")
          ->check(NotEmpty());
  save->add_flag("--defaults", saveDefaults,
                 "start from the start-up settings instead of what OUTPUT holds")
      ->excludes(fromOption);
  saveConfig.Register(*save);

  ConfigOptions checkConfig;
  std::string checkSettings;
  CLI::App* check = app.add_subcommand(
      "check", "check the configuration against the pins, the PORT page and its own figures");
  check->add_option("settings", checkSettings, "settings file (.avr) to load first")
      ->check(NotEmpty());
  checkConfig.Register(*check);
  check->footer(kCheckHelp);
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
  if (generate->parsed()) return Generate(settings, config, output, out, err);
  if (show->parsed()) return Show(showSettings, showConfig, showTitle, out, err);
  if (check->parsed()) return Check(checkSettings, checkConfig, out, err);
  return Save(saveFile, saveFrom, saveDefaults, saveConfig, err);
}

int Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args(argv, argv + argc);
  return Run(args, in, out, err);
}

int RunOnStandardStreams(int argc, char** argv) {
  DescriptorBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  return Run(argc, argv, std::cin, out, std::cerr);
}

}  // namespace megainit::cli
