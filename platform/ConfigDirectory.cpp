/*
 * Works out the directory for the program's configuration from the executable's location, the
 * environment and the user database. ChooseConfigDirectory takes its inputs as parameters and
 * DefaultConfigDirectory supplies the real ones; the result is only a path, and no directory is
 * created here.
 */
#include "platform/ConfigDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace megainit {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both come back as an empty string, so callers test for
// emptiness alone.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Falls back to the password database when HOME is unset or empty, and returns an empty string if
// that has no entry either.
std::string HomeDirectory() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

}  // namespace

fs::path ProgramDirectory() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link the working directory stands in; if that fails too, the path is
  // empty.
  if (ec) return fs::current_path(ec);
  return program.parent_path();
}

fs::path ChooseConfigDirectory(const fs::path& programDirectory, const std::string& xdgConfigHome,
                               const std::string& home) {
  if (!programDirectory.empty() && ::access(programDirectory.c_str(), W_OK) == 0) {
    return programDirectory;
  }
  if (!xdgConfigHome.empty() && fs::path(xdgConfigHome).is_absolute()) {
    return fs::path(xdgConfigHome) / "megainit";
  }
  if (!home.empty()) return fs::path(home) / ".config" / "megainit";
  return programDirectory;
}

fs::path DefaultConfigDirectory() {
  return ChooseConfigDirectory(ProgramDirectory(), Environment("XDG_CONFIG_HOME"), HomeDirectory());
}

}  // namespace megainit
