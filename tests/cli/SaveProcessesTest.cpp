// megainit-cli saves as processes do them: several of one file at once, each waiting for
// the one before so that no edit is lost; and saves killed at any moment, which leave the
// old file or the new one and no more than one temporary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/MakeSettings.h"
#include "app/PageTable.h"
#include "app/SettingsFile.h"
#include "platform/FileWriter.h"
#include "settings/ProfileFile.h"
#include "support/Sanitizer.h"
#include "support/TempDir.h"

namespace megainit {
namespace {

// Starts megainit-cli with its output and messages thrown away.
pid_t StartCli(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(MEGAINIT_CLI_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

int ExitStatus(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<PageId> PagesInUse(const std::filesystem::path& file, std::string& why) {
  ProfileFile profile(file);
  RecordRead make = profile.document().GetStruct(kSettingsSection, "make", MakeSettings::kSize);
  if (!make.ok()) {
    why = "no usable make record: " + profile.error();
    return {};
  }
  MakeSettings inUse = MakeSettings::Unpack(make.bytes);
  std::vector<PageId> pages;
  for (const PageRow& row : kPageTable) {
    if (row.makeField != kNoMakeField && inUse.InUse(static_cast<std::size_t>(row.makeField))) {
      pages.push_back(row.id);
    }
  }
  return pages;
}

// How many rounds a stress test runs: the variable's number when it is set, else
// fallback (kept small enough for the suite to stay quick).
int Rounds(const char* variable, int fallback) {
  const char* rounds = std::getenv(variable);
  return rounds != nullptr ? std::atoi(rounds) : fallback;
}

TEST(SaveProcessesTest, SavesOfOneFileAtOnceLoseNoEdit) {
  // Pages that are off at start-up; each save of a round puts another one in use.
  const std::vector<PageId> pages = {PageId::kAdc, PageId::kSpi, PageId::kTimer0, PageId::kTimer1};
  test::TempDir dir;
  const std::string file = dir / "c.avr";
  // A sanitized program starts some ten times slower: fewer rounds there.
  const int rounds = Rounds("MEGAINIT_SAVE_ROUNDS", test::kAddressSanitizer ? 40 : 200);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Every other round the file does not exist yet when the saves start.
    std::filesystem::remove(file);
    if (round % 2 == 1) {
      ASSERT_EQ(ExitStatus(StartCli({"save", file, "--defaults"})), 0);
    }
    const std::size_t saves = 2 + static_cast<std::size_t>(round) % 3;
    std::vector<pid_t> children;
    for (std::size_t i = 0; i < saves; ++i) {
      children.push_back(StartCli({"save", file, "--use", RowOf(pages[i]).title}));
    }
    for (pid_t child : children) ASSERT_EQ(ExitStatus(child), 0);
    std::string why;
    const std::vector<PageId> inUse = PagesInUse(file, why);
    const std::vector<PageId> expected(pages.begin(), pages.begin() + saves);
    ASSERT_EQ(inUse, expected) << why;
  }
}

TEST(SaveProcessesTest, KilledSavesLeaveAWholeFileAndAtMostOneTemporary) {
  test::TempDir dir;
  const std::string file = dir / "c.avr";
  ASSERT_EQ(ExitStatus(StartCli({"save", file, "--defaults"})), 0);
  std::mt19937 random(12);
  // Up to a little longer than a save takes, so kills land at every point of one.
  std::uniform_int_distribution<int> delay(0, 12000);
  const int rounds = Rounds("MEGAINIT_KILL_ROUNDS", 200);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    pid_t child = StartCli({"save", file, "--use", round % 2 ? "Timer0" : "ADC"});
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    const int status = ExitStatus(child);
    ASSERT_TRUE(status == 0 || status == -1) << status;
    std::string why;
    PagesInUse(file, why);
    ASSERT_EQ(why, "");
    std::size_t temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      temporaries += IsFileWriterTemporary(entry.path().filename().string()) ? 1 : 0;
    }
    ASSERT_LE(temporaries, 1u);
  }
}

}  // namespace
}  // namespace megainit
