// Where the program keeps "last config.avr" and path.ini.
//
// Beside the program when its directory is writable (a portable install, as the Windows
// program always did); otherwise, as for an install under /usr, in the per-user
// configuration directory, so the last configuration is not lost at every close.
#pragma once

#include <filesystem>
#include <string>

namespace megainit {

// The directory of the running program's file.
std::filesystem::path ProgramDirectory();

// The rule itself: programDirectory if writable, else $XDG_CONFIG_HOME/megainit (an
// absolute XDG_CONFIG_HOME only), else home/.config/megainit; the program directory
// when there is no home either.
std::filesystem::path ChooseConfigDirectory(const std::filesystem::path& programDirectory,
                                            const std::string& xdgConfigHome,
                                            const std::string& home);

// The rule applied to this process: its own directory and environment.
std::filesystem::path DefaultConfigDirectory();

}  // namespace megainit
