// megainit-cli generate, run in-process with exact output and error text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Cli.h"
#include "core/Encoding.h"
#include "support/CliRun.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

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
  CliRun gcc = RunCli({"generate", "--use", "PORT"});
  EXPECT_EQ(gcc.status, 0) << gcc.err;
  EXPECT_EQ(gcc.out, WindowSource("M32", "8.0000", "GCC"));
  EXPECT_EQ(gcc.err, "");
  CliRun icc =
      RunCli({"generate", "--device", "m1", "--xtal", "14", "--dialect", "ICC", "--use", "PORT"});
  EXPECT_EQ(icc.status, 0) << icc.err;
  EXPECT_EQ(icc.out, WindowSource("M16", "14.0000", "ICC"));
}

TEST(GenerateCommandTest, PortQuestionGoesToStderr) {
  CliRun run = RunCli({"generate"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("你没有设置端口输入\\输出特性,是否要要现在设置"), std::string::npos);
}

TEST(GenerateCommandTest, BadArgumentsAreClearErrorsWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"generate", "--use", "PORT", "--device", "M64"}, "no device matches \"M64\""},
      {{"generate", "--use", "PORT", "--xtal", "3.0"}, "no crystal matches \"3.0\""},
      {{"generate", "--use", "PORT,Nonsense"}, "unknown page \"Nonsense\""},
      {{"generate", "--use", "代码浏览"}, "unknown page \"代码浏览\""},
      {{"generate", "--dialect", "pascal"}, "pascal"},
      {{"frobnicate"}, "subcommand"},
      {{}, "subcommand"},
  };
  for (const Case& c : cases) {
    CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(GenerateCommandTest, GbkOutputToAFile) {
  namespace fs = std::filesystem;
  fs::path file = fs::temp_directory_path() / "megainit-cli-test-gbk.c";
  CliRun run = RunCli({"generate", "--use", "PORT", "--encoding", "gbk", "-o", file.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::ifstream stream(file, std::ios::binary);
  std::string gbk((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  fs::remove(file);
  std::string utf8 = WindowSource("M32", "8.0000", "GCC");
  EXPECT_NE(gbk, utf8);
  EXPECT_EQ(gbk.substr(0, 4), "\x2F\x2F\xB0\xFC") << "\"//包\" in GBK";
  std::string back;
  ASSERT_TRUE(GbkToUtf8(gbk, back));
  EXPECT_EQ(back, utf8);
}

TEST(GenerateCommandTest, UnwritableOutputFails) {
  CliRun run = RunCli({"generate", "--use", "PORT", "-o", "/nonexistent-dir/x.c"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write"), std::string::npos);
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
