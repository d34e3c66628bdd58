// Closing the window saves the configuration to "last config.avr" and puts that path
// first in path.ini, both in the configuration directory.
#include <gtest/gtest.h>

#include "app/SettingsFile.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

TEST(CloseSequenceTest, CloseWritesLastConfigurationAndPutsItFirst) {
  TempDir dir;
  const std::string last = (dir / "last config.avr").string();
  // The path that closing will save to is already in the list, but second. It has to move to the
  // front without being listed twice.
  WriteBytes(dir / "path.ini", "[SaveFile]\r\n0=/p/X.avr\r\n1=" + last + "\r\n");

  Workbench bench;
  // Has to come before Close, which would otherwise save into the directory found at start-up.
  bench.dialog.SetConfigDirectory(dir.path());
  bench.PickDevice("M8");
  bench.Use("PORT");
  bench.dialog.Close();

  EXPECT_FALSE(bench.dialog.IsRunning());
  EXPECT_FALSE(bench.dialog.IsVisible());
  EXPECT_FALSE(bench.dialog.tab().IsVisible());
  EXPECT_FALSE(bench.dialog.tab().IsVisible());
  // The dialog still holds its configuration after closing, so the file can be compared with it.
  EXPECT_EQ(ReadBytes(last), Saved(bench.dialog));
  EXPECT_NE(ReadBytes(last).find("device=M8\r\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(dir / "path.ini"), "[SaveFile]\r\n0=" + last + "\r\n1=/p/X.avr\r\n");
}

// Neither cfg nor megainit exists yet, so both levels have to be made. With no earlier path.ini,
// the list starts with the saved file as its only entry.
TEST(CloseSequenceTest, TheConfigurationDirectoryIsCreatedWhenNeeded) {
  TempDir dir;
  Workbench bench;
  bench.dialog.SetConfigDirectory(dir / "cfg/megainit");
  bench.dialog.Close();
  EXPECT_TRUE(std::filesystem::exists(dir / "cfg/megainit/last config.avr"));
  EXPECT_EQ(ReadBytes(dir / "cfg/megainit/path.ini"),
            "[SaveFile]\r\n0=" + (dir / "cfg/megainit/last config.avr").string() + "\r\n");
}

// The close's own save tells nothing, and one that fails keeps the previous file whole.
TEST(CloseSequenceTest, AFailedCloseSaveIsSilentAndKeepsThePreviousFile) {
  TempDir dir;
  const std::string previous = "[param]\r\nxtal=1.0000\r\n";
  WriteBytes(dir / "last config.avr", previous);
  // Makes the save fail through the mode of the file alone; the directory itself is left as it
  // was.
  std::filesystem::permissions(dir / "last config.avr", std::filesystem::perms::owner_read);
  Workbench bench;
  bench.dialog.SetConfigDirectory(dir.path());
  // Makes the configuration differ from the previous file, so a save that did go through would
  // show in the last check.
  bench.Use("PORT");
  bench.dialog.Close();
  // A failed save does not keep the window open.
  EXPECT_FALSE(bench.dialog.IsRunning());
  EXPECT_TRUE(bench.prompter.entries.empty());
  EXPECT_EQ(ReadBytes(dir / "last config.avr"), previous);
}

// Asks only for a name that is not empty. The window is not closed here, because that would write
// into the user's real directory.
TEST(CloseSequenceTest, StartUpFindsADirectoryUnlessOneIsGiven) {
  Workbench bench;
  EXPECT_FALSE(bench.dialog.ConfigDirectory().empty());
}

}  // namespace
}  // namespace megainit::test
