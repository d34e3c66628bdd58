// megainit-cli: the main window's work without a window.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace megainit::cli {

// Exit statuses: 0 success, 1 the run could not do its work (a question it cannot
// answer, an unwritable output), 2 bad arguments.
int Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err);
// Run on the process's own streams; standard output goes through a buffer that knows
// why a write failed, which std::cout does not.
int RunOnStandardStreams(int argc, char** argv);

}  // namespace megainit::cli
