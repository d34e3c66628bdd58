// megainit-cli save: writes the settings file of a configuration, editing the file where
// it is when it exists.
#pragma once

#include <string>

#include "cli/Command.h"
#include "cli/ConfigOptions.h"

namespace megainit::cli {

class SaveCommand : public Command {
 public:
  CLI::App& Register(CLI::App& app) override;
  // The file is loaded first unless another source (--from) or the start-up settings
  // (--defaults) are asked for; out is not written.
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::string file_;  // OUTPUT
  std::string from_;
  bool defaults_ = false;
  ConfigOptions config_;
};

}  // namespace megainit::cli
