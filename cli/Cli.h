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

}  // namespace megainit::cli
