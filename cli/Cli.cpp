#include "cli/Cli.h"

#include <CLI/CLI.hpp>

#include "core/Format.h"

#include <fstream>
#include <iostream>

#include "app/MainDialog.h"
#include "cli/ConfigOptions.h"
#include "cli/StreamPrompter.h"
#include "core/Encoding.h"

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

int Generate(const ConfigOptions& config, const OutputOptions& output, std::ostream& out,
             std::ostream& err) {
  StreamPrompter prompter(err);
  MainDialog dialog(prompter);
  dialog.Initialize();
  if (!config.Apply(dialog, err)) return 2;
  dialog.GenerateSource();
  if (prompter.Asked()) return 1;  // the PORT question: nothing was generated
  return output.Write(dialog.code().CodeText(), out, err) ? 0 : 1;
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
  CLI::App* generate = app.add_subcommand("generate", "write the generated C source");
  config.Register(*generate);
  output.Register(*generate);

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  if (!reversed.empty()) reversed.pop_back();  // the program name
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  }
  if (generate->parsed()) return Generate(config, output, out, err);
  return 2;
}

int Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args(argv, argv + argc);
  return Run(args, in, out, err);
}

}  // namespace megainit::cli
