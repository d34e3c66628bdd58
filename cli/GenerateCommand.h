// megainit-cli generate: the generated C source, to standard output or a file.
#pragma once

#include <ostream>
#include <string>

#include "cli/Command.h"

namespace megainit::cli {

// Where and how the source is written: a file or standard output, the encoding, and
// keeping the user's code of the file it replaces.
struct OutputOptions {
  std::string file;
  std::string encoding = "utf-8";
  bool keepUserCode = false;
  bool force = false;

  void Register(CLI::App& command);
  bool Gbk() const;

  // Writes text in the chosen encoding; false (reported) when that fails. A file is
  // written as settings files are: whole or not at all.
  bool Write(const std::string& text, std::ostream& out, std::ostream& err) const;
};

class GenerateCommand : public ConfigurationCommand {
 public:
  CLI::App& Register(CLI::App& app) override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  OutputOptions output_;
};

}  // namespace megainit::cli
