// The system's reason for a failed call, as the program reports it.
#pragma once

#include <string>

namespace megainit {

// strerror's text for an errno value, in English whatever the process locale, like
// every other message of the program.
std::string SystemErrorText(int error);

}  // namespace megainit
