// The window's edits of its settings files wait while another process edits the file,
// and then edit what that process wrote: nothing it wrote is lost.
#include "platform/FileEditLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "platform/FileWriter.h"
#include "settings/RecentFileList.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

namespace fs = std::filesystem;

// A process that holds the edit lock of path, writes other into the file after a pause
// and only then lets go; returns once it holds the lock.
pid_t StartOtherEdit(const fs::path& path, const std::string& other) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  pid_t child = ::fork();
  if (child == 0) {
    FileEditLock lock(path);
    ::close(ready[0]);
    if (::write(ready[1], "x", 1) != 1) ::_exit(2);
    ::usleep(100'000);  // time enough for an edit that does not wait to get it wrong
    std::string error;
    ::_exit(WriteWholeFile(path, other, error) ? 0 : 1);
  }
  ::close(ready[1]);
  char byte = 0;
  bool locked = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  return locked ? child : -1;
}

TEST(FileEditLockTest, WindowEditsWaitForAnEditElsewhere) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> edit;
    const char* written;  // what the window's edit puts into the file
  } cases[] = {
      {"save list",
       [](const fs::path& path) {
         Workbench bench;
         bench.PickDevice("M8");
         ASSERT_TRUE(SaveSettings(bench.dialog, path));
       },
       "device=M8\r\n"},
      {"recent list",
       [](const fs::path& path) {
         ASSERT_TRUE(RecentFileList(path).AddLastConfigToRecentList("/p/last config.avr"));
       },
       "0=/p/last config.avr\r\n"},
  };
  for (const Case& c : cases) {
    for (bool exists : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << ", file exists " << exists);
      TempDir dir;
      const fs::path path = dir / "edited.ini";
      if (exists) WriteBytes(path, "[old]\r\nv=1\r\n");
      pid_t other = StartOtherEdit(path, "[other]\r\nkept=1\r\n");
      ASSERT_GT(other, 0);
      c.edit(path);
      int status = 0;
      ASSERT_EQ(::waitpid(other, &status, 0), other);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      const std::string text = ReadBytes(path);
      EXPECT_NE(text.find("[other]\r\nkept=1\r\n"), std::string::npos) << text;
      EXPECT_NE(text.find(c.written), std::string::npos) << text;
    }
  }
}

// Regenerating with the user's code kept edits the source file too: it waits for another
// edit, and keeps the code that edit put between the markers.
TEST(FileEditLockTest, KeepingUserCodeWaitsForAnEditElsewhere) {
  TempDir dir;
  const fs::path path = dir / "main.c";
  const std::vector<std::string> generate{"generate", "--use",       "PORT",
                                          "-o",       path.string(), "--keep-user-code"};
  ASSERT_EQ(RunCli(generate).status, 0);
  std::string edited = ReadBytes(path);
  const std::string begin = "//megainit-user-begin main_loop\r\n";
  std::size_t at = edited.find(begin);
  ASSERT_NE(at, std::string::npos) << edited;
  edited.insert(at + begin.size(), " blink();\r\n");
  pid_t other = StartOtherEdit(path, edited);
  ASSERT_GT(other, 0);
  // The regeneration brings Timer0 in: both edits must be in the file.
  std::vector<std::string> withTimer = generate;
  withTimer[2] = "PORT,Timer0";
  CliRun run = RunCli(withTimer);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string text = ReadBytes(path);
  EXPECT_NE(text.find(" blink();\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("timer0_init"), std::string::npos) << text;
}

}  // namespace
}  // namespace megainit::test
