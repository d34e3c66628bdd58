// Compiles and links a generated source with avr-gcc and avr-libc, so that a typo in
// any fragment is caught by a real compiler. The ICC dialect is compiled through the
// stand-in headers in tests/support/icc (the ImageCraft names mapped onto avr-libc).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace megainit::test {

enum class Dialect { kGcc, kIcc, kIsr };

struct AvrCompileResult {
  bool ok = false;
  std::string command;
  std::string output;  // everything the compiler printed
};

// The part name of a device ("M8": "atmega8"), for avr-gcc and simavr.
std::string McuName(const std::string& device);

// Whether avr-gcc is on PATH (scripts/test installs it).
bool AvrGccAvailable();

// At the top of a test that compiles: without avr-gcc the test is skipped, saying why.
#define MEGAINIT_SKIP_WITHOUT_AVR_GCC()                                            \
  do {                                                                             \
    if (!::megainit::test::AvrGccAvailable()) GTEST_SKIP() << "avr-gcc not found"; \
  } while (false)

// device: "M8", "M16" or "M32". Warnings fail the build too, except the pragma and
// void main of the ICC dialect and the #warning of the obsolete <avr/signal.h>. An ICC
// text is also translated to the isr dialect and compiled with -Wall -Wextra -Werror,
// so every compile test covers all three dialects.
AvrCompileResult CompileWithAvrGcc(const std::string& source, const std::string& device,
                                   Dialect dialect);
// Compiles the source in its own dialect only, keeping the linked program at elf (for a
// simulator to run).
AvrCompileResult CompileWithAvrGcc(const std::string& source, const std::string& device,
                                   Dialect dialect, const std::filesystem::path& elf);

// A device and a dialect as the main window's lists name them ("M8", "GCC").
struct CompileTarget {
  const char* device;
  const char* dialect;

  Dialect dialectKind() const {
    return std::string(dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  }
};

// Every device in both dialects, for INSTANTIATE_TEST_SUITE_P with TargetName.
inline const std::vector<CompileTarget> kEveryTarget{{"M8", "GCC"}, {"M16", "GCC"}, {"M32", "GCC"},
                                                     {"M8", "ICC"}, {"M16", "ICC"}, {"M32", "ICC"}};

inline std::string TargetName(const testing::TestParamInfo<CompileTarget>& info) {
  return std::string(info.param.device) + info.param.dialect;
}

}  // namespace megainit::test
