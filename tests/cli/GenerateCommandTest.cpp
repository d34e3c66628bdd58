// megainit-cli generate, run in-process with exact output and error text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "cli/Cli.h"
#include "core/Encoding.h"
#include "platform/FileWriter.h"
#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// These tests run the command in-process and compare its status, standard output and error text.
// The expected source is not stored anywhere: this helper drives a Workbench with the same
// choices, so command and window must agree byte for byte. Status 0 means the output was written,
// 1 that generation or a write stopped, 2 that the arguments were not understood. Tests that need
// files work in a temporary directory, and the one that kills the process does so in a child.
std::string WindowSource(const std::string& device, const std::string& crystal,
                         const std::string& dialect) {
  Workbench bench;
  bench.PickCrystal(crystal);
  bench.PickDevice(device);
  bench.PickDialect(dialect);
  bench.Use("PORT");
  return bench.Generate();
}

TEST(GenerateCommandTest, WritesWhatTheWindowShows) {
  // Without options the choices are M32, 8.0000 and GCC, which the expected source spells out.
  CliRun gcc = RunCli({"generate", "--use", "PORT"});
  EXPECT_EQ(gcc.status, 0) << gcc.err;
  EXPECT_EQ(gcc.out, WindowSource("M32", "8.0000", "GCC"));
  EXPECT_EQ(gcc.err, "");
  // Part of a name is enough, in either case: m1 finds M16 and 14 finds 14.0000.
  CliRun icc =
      RunCli({"generate", "--device", "m1", "--xtal", "14", "--dialect", "ICC", "--use", "PORT"});
  EXPECT_EQ(icc.status, 0) << icc.err;
  EXPECT_EQ(icc.out, WindowSource("M16", "14.0000", "ICC"));
}

TEST(GenerateCommandTest, PortQuestionGoesToStderr) {
  CliRun run = RunCli({"generate"});
  // The arguments are valid here, so the status is 1 and not 2. Standard output stays empty, so a
  // redirected file receives no part of the question.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("你没有设置端口输入\\输出特性,是否要要现在设置"), std::string::npos);
}

TEST(GenerateCommandTest, BadArgumentsAreClearErrorsWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    // A fragment to be found in the error text, not the whole of it, so usage lines around it may
    // change.
    const char* message;
  } cases[] = {
      {{"generate", "--use", "PORT", "--device", "M64"}, "no device matches \"M64\""},
      {{"generate", "--use", "PORT", "--xtal", "3.0"}, "no crystal matches \"3.0\""},
      {{"generate", "--use", "PORT,Nonsense"}, "unknown page \"Nonsense\""},
      {{"generate", "--use", "代码浏览"}, "unknown page \"代码浏览\""},
      {{"generate", "--dialect", "pascal"}, "pascal"},
      // What is not understood is named, with the commands there are.
      {{"frobnicate"}, "unknown command \"frobnicate\" (choose from: generate, show, save, check)"},
      {{"gen", "--use", "PORT"},
       "unknown command \"gen\" (choose from: generate, show, save, check)"},
      {{"--bogus", "generate"},
       "unknown option \"--bogus\" before the command (choose from: generate, show, save, check)"},
      {{"generate", "--bogus"}, "--bogus"},
      {{}, "a command is required (choose from: generate, show, save, check)"},
      // An empty text names nothing.
      {{"generate", "--use", "PORT", "--xtal", ""}, "--xtal: the value is empty"},
      {{"generate", "--use", "PORT", "--device", ""}, "--device: the value is empty"},
      {{"generate", "--use", "PORT", "-o", ""}, "--output: the value is empty"},
      {{"generate", "--use", ""}, "--use: the value is empty"},
      {{"generate", "--use", "PORT,,Timer0"}, "--use: an empty title in \"PORT,,Timer0\""},
      {{"generate", "--use", "PORT,"}, "--use: an empty title in \"PORT,\""},
      {{"generate", "", "--use", "PORT"}, "settings: the value is empty"},
      // Not the next argument taken for the value.
      {{"generate", "--xtal=", "--use", "PORT"}, "--xtal: the value is empty"},
      {{"show", "--page", ""}, "--page: the value is empty"},
      {{"save", ""}, "output: the value is empty"},
      {{"save", "x.avr", "--from", ""}, "--from: the value is empty"},
  };
  for (const Case& c : cases) {
    CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    // A refusal must come before any source is printed.
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(GenerateCommandTest, GbkOutputToAFile) {
  TempDir dir;
  std::string file = (dir / "gbk.c").string();
  CliRun run = RunCli({"generate", "--use", "PORT", "--encoding", "gbk", "-o", file});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::string gbk = ReadBytes(file);
  std::string utf8 = WindowSource("M32", "8.0000", "GCC");
  // Fails if the encoding option is accepted but ignored.
  EXPECT_NE(gbk, utf8);
  // Two slashes, then the two bytes of one character. In UTF-8 that character takes three bytes,
  // so the prefix tells the encodings apart.
  EXPECT_EQ(gbk.substr(0, 4), "\x2F\x2F\xB0\xFC") << "\"//包\" in GBK";
  std::string back;
  // Converting back checks the rest of the file, including that no character was lost on the way
  // to GBK.
  ASSERT_TRUE(GbkToUtf8(gbk, back));
  EXPECT_EQ(back, utf8);
}

// Every failed write names the file, or standard output, and the system's reason; so
// does the help text that cannot be written.
TEST(GenerateCommandTest, FailedWritesSayWhatAndWhy) {
  TempDir dir;
  // The directory "none" is never created, so opening the file fails whatever the user's rights
  // are.
  const std::string missing = (dir / "none/x.c").string();
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } files[] = {
      {{"generate", "--use", "PORT", "-o", missing},
       "megainit-cli: cannot write \"" + missing + "\": No such file or directory\n"},
      {{"generate", "--use", "PORT", "-o", dir.path().string()},
       "megainit-cli: cannot write \"" + dir.path().string() + "\": Is a directory\n"},
  };
  for (const Case& c : files) {
    CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }

  // This device opens normally and fails every write with ENOSPC, so the error appears only once
  // output is written or flushed.
  int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  // Duplicating and closing yields a number that was valid a moment ago and now gives EBADF. It
  // stays invalid only while nothing else opens a descriptor that takes the same number.
  int closed = ::dup(full);
  ::close(closed);
  struct Output {
    int fd;
    const char* reason;
  } outputs[] = {{full, "No space left on device"}, {closed, "Bad file descriptor"}};
  for (const Output& o : outputs) {
    // Source, page listing, both kinds of help and the version are all held to the same message
    // and status.
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"generate", "--use", "PORT"},
                                               {"show"},
                                               {"--help"},
                                               {"generate", "--help"},
                                               {"--version"}}) {
      CliRun run = RunCliToDescriptor(o.fd, args);
      EXPECT_EQ(run.status, 1) << args[0] << " " << o.reason;
      EXPECT_EQ(run.err,
                std::string("megainit-cli: cannot write standard output: ") + o.reason + "\n")
          << args[0];
    }
  }
  ::close(full);
}

// -o is written as settings files are: a kill leaves the old file whole.
TEST(GenerateCommandTest, AKilledGenerateLeavesTheOldOutput) {
  TempDir dir;
  const std::string file = (dir / "init.c").string();
  WriteBytes(file, "the old source");
  // The hook and the signal act in a child, because SIGKILL cannot be caught and would end the
  // test program itself.
  int status = test::StatusOfChild([&] {
    FileWriteHooksForTesting().atStage = [](FileWriteStage stage) {
      if (stage == FileWriteStage::kTemporaryComplete) ::raise(SIGKILL);
    };
    RunCli({"generate", "--use", "PORT", "-o", file});
  });
  // Shows that the hook was reached. Without it the child would end normally and the checks below
  // would prove nothing about a kill.
  EXPECT_TRUE(test::KilledBy(status, SIGKILL)) << status;
  EXPECT_EQ(ReadBytes(file), "the old source");
  // Only init.c may remain. No cleanup can run after SIGKILL, so an unfinished temporary must not
  // have a name in this directory at any point up to the kill.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(GenerateCommandTest, HelpAndVersion) {
  CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("generate"), std::string::npos);
  CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("megainit-cli"), std::string::npos);
}

}  // namespace
}  // namespace megainit::test
