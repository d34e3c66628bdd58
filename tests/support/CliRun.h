// Runs megainit-cli in-process and keeps its exit status, output and error text.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "platform/DescriptorBuffer.h"

namespace megainit::test {

struct CliRun {
  int status = 0;
  std::string out;
  std::string err;
};

inline CliRun RunCliWith(std::vector<std::string> args, std::ostream& out) {
  args.insert(args.begin(), "megainit-cli");
  std::istringstream in;
  std::ostringstream err;
  CliRun run;
  run.status = cli::Run(args, in, out, err);
  run.err = err.str();
  return run;
}

inline CliRun RunCli(std::vector<std::string> args) {
  std::ostringstream out;
  CliRun run = RunCliWith(std::move(args), out);
  run.out = out.str();
  return run;
}

// With standard output on a file descriptor, as the program has it.
inline CliRun RunCliToDescriptor(int fd, std::vector<std::string> args) {
  DescriptorBuffer buffer(fd);
  std::ostream out(&buffer);
  return RunCliWith(std::move(args), out);
}

}  // namespace megainit::test
