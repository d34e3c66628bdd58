#pragma once

#include <string>
#include <vector>

namespace megainit {

// Every piece of a fragment (a function, a stub) is followed by this.
inline constexpr const char* kPieceEnd = "\r\n\r\n";

// What a page contributes to the generated source: its text (ICC dialect, ATmega32
// vector numbers), the declarations of its helper functions, in order, and the name of
// its init function, which init_devices calls (none: no call line).
struct CodeFragment {
  std::string text;
  std::vector<std::string> declarations;
  std::string initFunction;
};

}  // namespace megainit
