// megainit-cli on settings files: generate and show after a load, save to make one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "settings/ProfileFile.h"
#include "support/CliRun.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

const std::string kFixture = std::string(MEGAINIT_TEST_DATA) + "/settings/port-extint-m16.avr";

// What the window shows after loading a file, picking the dialect and then a device.
std::string WindowSource(const std::string& file, const std::string& dialect,
                         const std::string& device = "") {
  Workbench bench;
  bench.PickDialect(dialect);
  LoadSettingsFromDialog(bench.dialog, file);
  if (!device.empty()) bench.PickDevice(device);
  return bench.Generate();
}

TEST(SettingsCommandsTest, GenerateWritesWhatTheWindowShowsAfterLoading) {
  CliRun gcc = RunCli({"generate", kFixture});
  EXPECT_EQ(gcc.status, 0) << gcc.err;
  EXPECT_EQ(gcc.err, "");
  EXPECT_EQ(gcc.out, WindowSource(kFixture, "GCC"));

  // The dialect is the option's, and the device option acts after the load.
  CliRun icc = RunCli({"generate", kFixture, "--dialect", "icc", "--device", "M32"});
  EXPECT_EQ(icc.status, 0) << icc.err;
  EXPECT_EQ(icc.out, WindowSource(kFixture, "ICC", "M32"));
  EXPECT_NE(icc.out.find("#include <ioM32v.h>"), std::string::npos);
}

TEST(SettingsCommandsTest, SaveWritesTheFileOfTheConfiguration) {
  TempDir dir;
  std::string file = (dir / "made.avr").string();
  CliRun run = RunCli({"save", file, "--device", "m16", "--xtal", "11", "--use", "PORT,外中断"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  Workbench bench;
  bench.PickDevice("M16");
  bench.PickCrystal("11.0592");
  bench.Use("PORT");
  bench.Use("外中断");
  EXPECT_EQ(ReadBytes(file), Saved(bench.dialog));

  // --from loads a file first; the options then change it.
  CliRun from = RunCli({"save", file, "--from", kFixture, "--device", "M32"});
  EXPECT_EQ(from.status, 0) << from.err;
  Workbench loaded;
  LoadSettingsFromDialog(loaded.dialog, kFixture);
  loaded.PickDevice("M32");
  EXPECT_EQ(ReadBytes(file), Saved(loaded.dialog));
}

TEST(SettingsCommandsTest, ShowPrintsOnePageExactly) {
  CliRun run = RunCli({"show", kFixture, "--page", "外中断"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "[外中断]\n"
            "1001\tlist\t下降沿触发中断\t3\t1\n"
            "1002\tlist\t电平变化时触发中断\t2\t1\n"
            "1003\tlist\t上升沿触发中断\t2\t1\n"
            "1062\tedit\tMCUCR=(MCUCR & 0xfc)|0x02;\t-\t1\n"
            "1063\tedit\tMCUCR=(MCUCR & 0xf3)|0x04;\t-\t1\n"
            "1064\tedit\tMCUCSR|=BIT(ISC2);\t-\t1\n");
}

TEST(SettingsCommandsTest, ShowPrintsEveryTabInTabOrder) {
  CliRun run = RunCli({"show", kFixture, "--device", "M8"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> headers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[")) headers.push_back(line);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"[功能选择]", "[PORT]", "[外中断]", "[代码浏览]"}));
  for (const char* line : {"\n1030\tcheck\tPort\t1\t1\n", "\n1036\tcheck\tDAC\t0\t0\n",
                           "\n1084\tradio\tM32引脚图\t0\t1\n",
                           "\n1003\tlist\t不使用中断\t0\t0\n",  // no INT2 on the ATmega8
                           "\n1021\tedit\t\t-\t1\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(SettingsCommandsTest, ShownTextEscapesWhatWouldBreakALine) {
  EXPECT_EQ(cli::EscapeShownText("a\\b\tc\r\nd\re"), "a\\\\b\\tc\\r\\nd\\re");
}

TEST(SettingsCommandsTest, UnreadableFilesAndDamagedMakeFailWithTheReason) {
  TempDir dir;
  WriteBytes(dir / "nomake.avr", "[param]\r\nxtal=8.0000\r\ndevice=M32\r\nmake=0000\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"generate", (dir / "none.avr").string()},
       "megainit-cli: cannot read \"" + (dir / "none.avr").string() + "\": it does not exist\n"},
      {{"show", dir.path().string()},
       "megainit-cli: cannot read \"" + dir.path().string() + "\": it is a directory\n"},
      {{"save", (dir / "out.avr").string(), "--from", (dir / "nomake.avr").string()},
       "megainit-cli: \"" + (dir / "nomake.avr").string() +
           "\" is not a usable settings file: \"make\": the value has 4 characters; a 72-byte "
           "record needs 146; no page settings were applied\n"},
  };
  for (const Case& c : cases) {
    CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 1) << c.args[0];
    EXPECT_EQ(run.out, "") << c.args[0];
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "out.avr"));
}

TEST(SettingsCommandsTest, DamagedPageRecordsAreWarningsAndTheRestApplies) {
  TempDir dir;
  std::string text = ReadBytes(kFixture);
  std::size_t port = text.find("\r\nport=") + 7;
  text[port] = 'Z';
  WriteBytes(dir / "damaged.avr", text);
  std::string file = (dir / "damaged.avr").string();
  CliRun run = RunCli({"show", file, "--page", "外中断"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "megainit-cli: warning: \"" + file +
                         "\": \"port\" was ignored: character 1 of the value, 'Z', is not a "
                         "hexadecimal digit; the page \"PORT\" keeps its values\n");
  EXPECT_NE(run.out.find("1001\tlist\t下降沿触发中断\t3\t1\n"), std::string::npos);
}

TEST(SettingsCommandsTest, BadArgumentsAndUnwritableOutput) {
  TempDir dir;
  CliRun page = RunCli({"show", kFixture, "--page", "Nonsense"});
  EXPECT_EQ(page.status, 2);
  EXPECT_NE(page.err.find("unknown page \"Nonsense\" (choose from: 功能选择 ADC"),
            std::string::npos);
  CliRun dialect = RunCli({"show", kFixture, "--dialect", "gcc"});
  EXPECT_EQ(dialect.status, 2);
  CliRun noFile = RunCli({"save"});
  EXPECT_EQ(noFile.status, 2);

  std::string out = (dir / "no/such/dir/x.avr").string();
  CliRun unwritable = RunCli({"save", out});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err,
            "megainit-cli: cannot write \"" + out + "\": No such file or directory\n");
}

// The megainit-cli program with its address space capped; stderr goes to errFile.
// Returns the exit status, or -1 when the program did not exit normally (a crash).
int RunCliWithin(std::size_t bytes, const std::vector<std::string>& args,
                 const std::filesystem::path& errFile) {
  std::vector<char*> argv{const_cast<char*>(MEGAINIT_CLI_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &limit);
    int null = ::open("/dev/null", O_WRONLY);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// The biggest file the program reads at all, made of the shortest lines: it is read
// and reported within a modest memory budget, not a crash.
TEST(SettingsCommandsTest, LargestReadableJunkFitsInModestMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves far more address space";
  TempDir dir;
  const std::size_t size = static_cast<std::size_t>(ProfileFile::kMaxSize);
  std::string keys(size, '\n');
  for (std::size_t i = 0; i < size; i += 2) keys[i] = 'a';
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {{"blank.avr", std::string(size, '\n')}, {"keys.avr", std::move(keys)}};
  for (const Case& c : cases) {
    WriteBytes(dir / c.name, c.text);
    int status = RunCliWithin(std::size_t{512} << 20, {"generate", (dir / c.name).string()},
                              dir / "err.txt");
    EXPECT_EQ(status, 1) << c.name << ": " << ReadBytes(dir / "err.txt");
    EXPECT_NE(ReadBytes(dir / "err.txt").find("is not a usable settings file"), std::string::npos)
        << c.name;
  }
}

}  // namespace
}  // namespace megainit::test
