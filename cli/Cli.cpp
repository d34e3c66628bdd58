#include "cli/Cli.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "cli/ConfigOptions.h"
#include "cli/SettingsInput.h"
#include "cli/ShowCommand.h"
#include "cli/StreamPrompter.h"
#include "core/Encoding.h"
#include "core/Format.h"

namespace megainit::cli {
namespace {

struct OutputOptions {
  std::string file;
  std::string encoding = "utf-8";

  void Register(CLI::App& command) {
    command.add_option("-o,--output", file, "write to FILE instead of standard output");
    command.add_option("--encoding", encoding, "encoding of the source")
        ->check(CLI::IsMember({"utf-8", "gbk"}, CLI::ignore_case));
  }

  // Writes text in the chosen encoding; false (reported) when that fails.
  bool Write(const std::string& text, std::ostream& out, std::ostream& err) const {
    std::string bytes = text;
    if (EqualsNoCase(encoding, "gbk") && !Utf8ToGbk(text, bytes)) {
      err << "megainit-cli: the text cannot be written in GBK\n";
      return false;
    }
    if (file.empty()) {
      out << bytes;
      out.flush();
      return static_cast<bool>(out);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << bytes;
    stream.close();
    if (!stream) {
      err << "megainit-cli: cannot write \"" << file << "\"\n";
      return false;
    }
    return true;
  }
};

// What generate, show and save start from: the started window, a settings file loaded
// into it when one is named, then the options, as if the user changed the lists and
// boxes after loading. Returns 0, or the exit status of the failure.
int Prepare(MainDialog& dialog, const std::string& settings, const ConfigOptions& config,
            std::ostream& err) {
  dialog.Initialize();
  if (!settings.empty() && !LoadSettingsFile(dialog, settings, err)) return 1;
  return config.Apply(dialog, err) ? 0 : 2;
}

int Generate(const std::string& settings, const ConfigOptions& config, const OutputOptions& output,
             std::ostream& out, std::ostream& err) {
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  if (int status = Prepare(dialog, settings, config, err)) return status;
  dialog.GenerateSource();
  if (prompter.Asked()) return 1;  // the PORT question: nothing was generated
  return output.Write(dialog.code().CodeText(), out, err) ? 0 : 1;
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
  out.flush();
  return out ? 0 : 1;
}

int Save(const std::string& file, const std::string& from, const ConfigOptions& config,
         std::ostream& err) {
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  if (int status = Prepare(dialog, from, config, err)) return status;
  std::string error;
  if (!SaveSettings(dialog, file, &error)) {
    err << "megainit-cli: cannot write \"" << file << "\": " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& /*in*/, std::ostream& out,
        std::ostream& err) {
  CLI::App app{"megainit-cli: initialisation code for the ATmega8, ATmega16 and ATmega32",
               "megainit-cli"};
  app.set_version_flag("--version", std::string("megainit-cli ") + MEGAINIT_VERSION);
  app.require_subcommand(1);

  ConfigOptions config;
  OutputOptions output;
  std::string settings;
  CLI::App* generate = app.add_subcommand("generate", "write the generated C source");
  generate->add_option("settings", settings, "settings file (.avr) to load first");
  config.Register(*generate);
  output.Register(*generate);

  ConfigOptions showConfig;
  std::string showSettings, showTitle;
  CLI::App* show = app.add_subcommand("show", "print what every page displays");
  show->add_option("settings", showSettings, "settings file (.avr) to load first");
  show->add_option("--page", showTitle, "only the page with this tab title");
  showConfig.Register(*show, /*withDialect=*/false);
  show->footer(kShowFormatHelp);

  ConfigOptions saveConfig;
  std::string saveFile, saveFrom;
  CLI::App* save = app.add_subcommand("save", "write the settings file of a configuration");
  save->add_option("output", saveFile, "settings file (.avr) to write; its other lines are kept")
      ->required();
  save->add_option("--from", saveFrom, "settings file (.avr) to load first");
  saveConfig.Register(*save);

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  if (!reversed.empty()) reversed.pop_back();  // the program name
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  }
  if (generate->parsed()) return Generate(settings, config, output, out, err);
  if (show->parsed()) return Show(showSettings, showConfig, showTitle, out, err);
  if (save->parsed()) return Save(saveFile, saveFrom, saveConfig, err);
  return 2;
}

int Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args(argv, argv + argc);
  return Run(args, in, out, err);
}

}  // namespace megainit::cli
