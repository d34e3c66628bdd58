// Compiles and links a generated source with avr-gcc and avr-libc, so that a typo in
// any fragment is caught by a real compiler. The ICC dialect is compiled through the
// stand-in headers in tests/support/icc (the ImageCraft names mapped onto avr-libc).
#pragma once

#include <filesystem>
#include <string>

namespace megainit::test {

enum class Dialect { kGcc, kIcc };

struct AvrCompileResult {
  bool ok = false;
  std::string command;
  std::string output;  // everything the compiler printed
};

// device: "M8", "M16" or "M32". Warnings fail the build too, except the pragma and
// void main of the ICC dialect and the #warning of the obsolete <avr/signal.h>. With
// keepElf the linked program is copied there, for a simulator to run.
AvrCompileResult CompileWithAvrGcc(const std::string& source, const std::string& device,
                                   Dialect dialect, const std::filesystem::path& keepElf = {});

}  // namespace megainit::test
