/*
 * Generates the C source from a configured dialog and writes it, as UTF-8 or GBK, to a file or the
 * output stream. The run refuses an output that is the settings file, prepares the dialog, sets
 * the source options, generates, and reads the text from the code page. When the user's code is
 * kept, the text is first merged with the old file's.
 */
#include "cli/GenerateCommand.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include "cli/KeptUserCode.h"
#include "cli/StreamPrompter.h"
#include "cli/Validators.h"
#include "core/Encoding.h"
#include "core/Format.h"
#include "platform/FileEditLock.h"
#include "platform/FileWriter.h"

namespace megainit::cli {

void OutputOptions::Register(CLI::App& command) {
  CLI::Option* output =
      command.add_option("-o,--output", file, "write to FILE instead of standard output")
          ->check(NotEmpty());
  command.add_option("--encoding", encoding, "encoding of the source")
      ->check(CLI::IsMember({"utf-8", "gbk"}, CLI::ignore_case));
  // --force needs this flag and this flag needs --output, so a file name is present whenever
  // keepUserCode is set from the command line.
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

bool OutputOptions::Gbk() const {
  return EqualsNoCase(encoding, "gbk");
}

bool OutputOptions::Write(const std::string& text, std::ostream& out, std::ostream& err) const {
  std::string gbk;
  // The conversion comes before the file is written, so text that GBK cannot hold leaves an
  // existing file as it was.
  if (Gbk() && !Utf8ToGbk(text, gbk)) {
    err << "megainit-cli: the text cannot be written in GBK\n";
    return false;
  }
  const std::string& bytes = Gbk() ? gbk : text;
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

CLI::App& GenerateCommand::Register(CLI::App& app) {
  CLI::App* command = app.add_subcommand("generate", "write the generated C source");
  AddSettingsArgument(*command);
  config_.Register(*command);
  output_.Register(*command);
  return *command;
}

int GenerateCommand::Run(std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // The files are compared, not the spelling of their paths, so "a.avr" and "./a.avr" match. If
  // the comparison fails, as it may when the output does not exist yet, the result is false and
  // the run goes on.
  if (!settings_.empty() && !output_.file.empty() &&
      std::filesystem::equivalent(settings_, output_.file, ec)) {
    err << "megainit-cli: the output \"" << output_.file << "\" is the settings file \""
        << settings_ << "\"; the source would overwrite it\n";
    return 2;
  }
  // Declared before the window, which is built on it, so that it is destroyed after the window.
  StreamPrompter prompter(err);
  CommandWindow window(prompter);
  MainDialog& dialog = *window;
  // Only the source is read; the page actions' undo steps compare every control, though.
  if (config_.actions.empty()) dialog.SetPageLabelsRead(false);
  if (int status = Prepare(dialog, err)) return status;
  dialog.SetSourceOptions({config_.IsrDialect(), output_.keepUserCode});
  dialog.GenerateSource();
  if (prompter.Asked()) return 1;  // the PORT question: nothing was generated
  const std::string& source = dialog.code().CodeText();
  if (!output_.keepUserCode) return output_.Write(source, out, err) ? 0 : 1;
  // Keeping the user's code edits the file (read it, merge, write it back): as a save, it
  // waits for any other edit of the file by this program and holds it off until written.
  FileEditLock editing(output_.file);
  // KeepUserCode replaces its argument with the merged text, so it gets a copy; source refers to
  // the code page's own text.
  std::string text = source;
  // A refused merge returns before the write, so the old file keeps its contents.
  if (!KeepUserCode(output_.file, output_.Gbk(), output_.force, text, err)) return 1;
  return output_.Write(text, out, err) ? 0 : 1;
}

}  // namespace megainit::cli
