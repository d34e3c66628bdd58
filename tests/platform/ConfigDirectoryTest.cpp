// Where "last config.avr" and path.ini go: beside a writable program, else per user.
#include "platform/ConfigDirectory.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace megainit {
namespace {

// A writable program directory wins even though both per-user paths are given, so neither of them
// may appear in the result.
TEST(ConfigDirectoryTest, PortableInstallKeepsItsFilesBesideTheProgram) {
  test::TempDir dir;
  EXPECT_EQ(ChooseConfigDirectory(dir.path(), "/home/u/.cfg", "/home/u"), dir.path());
}

TEST(ConfigDirectoryTest, AnInstallThatCannotBeWrittenUsesTheUserDirectory) {
  // A path that does not exist counts as unwritable, so no permissions need changing.
  const std::filesystem::path system = "/nonexistent/megainit/bin";
  struct Case {
    const char* xdg;
    const char* home;
    // An absolute xdg gains "/megainit"; an empty or relative one gives way to home's
    // ".config/megainit"; with home empty too, the program directory comes back unchanged.
    const char* expected;
  } cases[] = {
      {"/home/u/.cfg", "/home/u", "/home/u/.cfg/megainit"},
      {"", "/home/u", "/home/u/.config/megainit"},
      {"relative/cfg", "/home/u", "/home/u/.config/megainit"},  // not a valid XDG path
      {"", "", "/nonexistent/megainit/bin"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseConfigDirectory(system, c.xdg, c.home), c.expected) << c.xdg << c.home;
  }
}

TEST(ConfigDirectoryTest, TheProgramDirectoryHoldsTheRunningProgram) {
  std::filesystem::path dir = ProgramDirectory();
  // Tied to the test executable's file name: renaming that binary breaks this check.
  EXPECT_TRUE(std::filesystem::exists(dir / "megainit_tests")) << dir;
}

}  // namespace
}  // namespace megainit
