// Runs megainit-cli in-process and keeps its exit status, output and error text.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace megainit::test {

struct CliRun {
  int status = 0;
  std::string out;
  std::string err;
};

inline CliRun RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), "megainit-cli");
  std::istringstream in;
  std::ostringstream out, err;
  CliRun run;
  run.status = cli::Run(args, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace megainit::test
