/*
 * Builds a source text with avr-gcc in a temporary directory and reports the command, the
 * compiler's messages and success. CompileOne handles one dialect; the public overloads either add
 * a second build of the translated ICC text or keep the linked program.
 */
#include "support/AvrCompile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "codegen/IsrTranslator.h"

namespace megainit::test {
namespace {

// status receives the raw wait status, not an exit code, or -1 on failure. The pipe is read to its
// end before pclose waits for the command.
std::string RunCapturing(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return "popen failed";
  }
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  status = pclose(pipe);
  return output;
}

}  // namespace

std::string McuName(const std::string& device) {
  if (device == "M8") return "atmega8";
  if (device == "M16") return "atmega16";
  return "atmega32";
}

bool AvrGccAvailable() {
  // Tested once per process; later calls reuse the answer.
  static const bool available = std::system("avr-gcc --version >/dev/null 2>&1") == 0;
  return available;
}

namespace {

// Links to elf, or to a temporary file when elf is empty.
AvrCompileResult CompileOne(const std::string& source, const std::string& device, Dialect dialect,
                            const std::filesystem::path& elf = {}) {
  namespace fs = std::filesystem;
  AvrCompileResult result;
  std::string pattern = (fs::temp_directory_path() / "megainit-avr-XXXXXX").string();
  // mkdtemp writes the real name over the X characters, so pattern holds the directory afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    result.output = "mkdtemp failed";
    return result;
  }
  fs::path dir = pattern;
  fs::path file = dir / "main.c";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // compiler starts.
  std::ofstream(file, std::ios::binary) << source;

  std::string flags = "-Os -std=gnu99 -Wall -Wextra -Werror";
  if (dialect == Dialect::kIcc) {
    flags += " -Wno-unknown-pragmas -Wno-main -I" MEGAINIT_TEST_SUPPORT "/icc";
  } else if (dialect == Dialect::kGcc) {
    flags += " -Wno-cpp";  // <avr/signal.h> announces itself obsolete with #warning
  }
  result.command = "avr-gcc -mmcu=" + McuName(device) + " " + flags + " " + file.string() + " -o " +
                   (elf.empty() ? dir / "main.elf" : elf).string();
  int status = 0;
  result.output = RunCapturing(result.command, status);
  result.ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // With an error code, a failed clean-up neither throws nor changes the result.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return result;
}

}  // namespace

AvrCompileResult CompileWithAvrGcc(const std::string& source, const std::string& device,
                                   Dialect dialect) {
  AvrCompileResult result = CompileOne(source, device, dialect);
  // A failed ICC build is returned at once, so its messages refer to the untranslated text.
  if (dialect != Dialect::kIcc || !result.ok) return result;
  AvrCompileResult isr =
      CompileOne(TranslateToIsr(source, DeviceOf(device)), device, Dialect::kIsr);
  isr.command = result.command + "\n" + isr.command;
  return isr;
}

AvrCompileResult CompileWithAvrGcc(const std::string& source, const std::string& device,
                                   Dialect dialect, const std::filesystem::path& elf) {
  return CompileOne(source, device, dialect, elf);
}

}  // namespace megainit::test
