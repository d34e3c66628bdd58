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
#include "support/Sanitizer.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

const std::string kFixture = std::string(MEGAINIT_TEST_DATA) + "/settings/port-extint-m16.avr";

// What the window shows after loading a file, picking the dialect and then a device.
std::string WindowSource(const std::string& file, const std::string& dialect,
                         const std::string& device = "") {
  // The order matters: the dialect is picked before the load and the device after it, so a device
  // given here replaces the one the file brought. The options of the program are expected to act
  // in the same way.
  Workbench bench;
  bench.PickDialect(dialect);
  LoadSettingsFromDialog(bench.dialog, file);
  if (!device.empty()) bench.PickDevice(device);
  return bench.Generate();
}

// Runs the program and an in-process window on the same fixture and compares the two sources byte
// for byte, so no expected source has to be stored here.
TEST(SettingsCommandsTest, GenerateWritesWhatTheWindowShowsAfterLoading) {
  CliRun gcc = RunCli({"generate", kFixture});
  EXPECT_EQ(gcc.status, 0) << gcc.err;
  EXPECT_EQ(gcc.err, "");
  EXPECT_EQ(gcc.out, WindowSource(kFixture, "GCC"));

  // The dialect is the option's, and the device option acts after the load.
  CliRun icc = RunCli({"generate", kFixture, "--dialect", "icc", "--device", "M32"});
  EXPECT_EQ(icc.status, 0) << icc.err;
  EXPECT_EQ(icc.out, WindowSource(kFixture, "ICC", "M32"));
  // Both sides of the comparison above could ignore the device and still agree; this literal
  // header name pins that M32 really took effect.
  EXPECT_NE(icc.out.find("#include <ioM32v.h>"), std::string::npos);
}

TEST(SettingsCommandsTest, SaveWritesTheFileOfTheConfiguration) {
  TempDir dir;
  std::string file = (dir / "made.avr").string();
  // The options are given in loose forms on purpose: "m16" must mean M16, "11" must select
  // 11.0592, and one --use value names two pages with a comma between them.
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
  // The file already holds the result of the first run, yet the expected bytes come from the
  // fixture and the device pick alone. With --from, the crystal and pages saved before must have
  // no influence.
  EXPECT_EQ(from.status, 0) << from.err;
  Workbench loaded;
  LoadSettingsFromDialog(loaded.dialog, kFixture);
  loaded.PickDevice("M32");
  EXPECT_EQ(ReadBytes(file), Saved(loaded.dialog));
}

// The settings file of a configuration written over an existing file's text.
std::string SavedOver(const std::string& text, MainDialog& dialog) {
  // Parses the old text, puts the dialog's settings into that same document and writes it out
  // again. Starting from the old text is what carries lines such as "[other]" into the expected
  // bytes.
  IniDocument ini = IniDocument::Parse(text);
  WriteSettings(dialog, ini);
  return ini.Serialize();
}

// Without --from, save edits the file it writes: what the file holds, then the options.
TEST(SettingsCommandsTest, SaveEditsTheFileItWritesUnlessToldOtherwise) {
  TempDir dir;
  const std::string file = (dir / "p.avr").string();
  const std::string original = ReadBytes(kFixture) + "[other]\r\nkept=1\r\n";
  WriteBytes(file, original);

  CliRun edit = RunCli({"save", file, "--xtal", "16", "--use", "Timer0"});
  ASSERT_EQ(edit.status, 0) << edit.err;
  EXPECT_EQ(edit.err, "");
  Workbench edited;
  // Loading the fixture stands for loading the file itself, as the section added to the file holds
  // no settings. That section comes into the expected bytes through the original text passed to
  // SavedOver.
  LoadSettingsFromDialog(edited.dialog, kFixture);
  edited.PickCrystal("16.0000");
  edited.Use("Timer0");
  EXPECT_EQ(ReadBytes(file), SavedOver(original, edited.dialog));

  // --defaults starts from the start-up settings on purpose; other lines stay.
  CliRun fresh = RunCli({"save", file, "--defaults", "--device", "M8"});
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  Workbench defaults;
  defaults.PickDevice("M8");
  // The file holds the first edit by now, but the expectation starts from the text before it. The
  // two agree only if this save leaves no trace of the 16 MHz crystal or of Timer0.
  EXPECT_EQ(ReadBytes(file), SavedOver(original, defaults.dialog));
  EXPECT_NE(ReadBytes(file).find("[other]\r\nkept=1\r\n"), std::string::npos);

  // Status 2 stands for arguments that cannot be used, as against status 1 for files that cannot
  // be read or written.
  CliRun both = RunCli({"save", file, "--defaults", "--from", kFixture});
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("--from excludes --defaults"), std::string::npos) << both.err;
}

// A file whose "make" cannot be read is not silently replaced by the start-up settings.
TEST(SettingsCommandsTest, SaveOverAnUnusableFileNeedsDefaults) {
  TempDir dir;
  const std::string file = (dir / "bad.avr").string();
  // The value of "make" has 2 characters where 146 are needed: two for each of the 72 bytes make
  // 144, and there are 2 more. The other keys look usable, but without this record the load counts
  // as failed.
  const std::string damaged = "[param]\r\nxtal=8.0000\r\ndevice=M32\r\nmake=00\r\nport=0102\r\n";
  WriteBytes(file, damaged);
  CliRun refused = RunCli({"save", file, "--use", "PORT"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "megainit-cli: \"" + file +
                "\" is not a usable settings file: \"make\": the value has 2 characters; a "
                "72-byte record needs 146; no page settings were applied\n"
                "megainit-cli: to write it from the start-up settings (its other lines are "
                "kept), add --defaults\n");
  // A refused save must leave the file as it was, down to the byte.
  EXPECT_EQ(ReadBytes(file), damaged);

  CliRun forced = RunCli({"save", file, "--use", "PORT", "--defaults"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  // This bench neither loads the file nor picks its device, so what the damaged file says about
  // device and crystal must not reach the result; its text serves only as the document written
  // over.
  Workbench bench;
  bench.Use("PORT");
  EXPECT_EQ(ReadBytes(file), SavedOver(damaged, bench.dialog));
}

// --use takes one value; a settings file after it is the settings file.
TEST(SettingsCommandsTest, UseNeverTakesTheSettingsFile) {
  TempDir dir;
  const std::string file = (dir / "p.avr").string();
  ASSERT_EQ(RunCli({"save", file, "--use", "PORT"}).status, 0);
  Workbench bench;
  bench.Use("PORT");
  bench.Use("外中断");
  // The file stands right after the value of --use. If the option took more than one value, the
  // path would be read as a page name and the command would have no file left.
  CliRun generate = RunCli({"generate", "--use", "外中断", file});
  EXPECT_EQ(generate.status, 0) << generate.err;
  EXPECT_EQ(generate.out, bench.Generate());
  CliRun show = RunCli({"show", "--use", "PORT,外中断", file, "--page", "外中断"});
  EXPECT_EQ(show.status, 0) << show.err;
  // The path stands between two options here, and only the start of the page is compared: its
  // heading and the first row. The page is in use through the option alone, as the saved file has
  // just PORT.
  EXPECT_TRUE(show.out.starts_with("[外中断]\n1001\tlist\t")) << show.out;
}

// generate never writes its source over the settings file it reads, by any name.
TEST(SettingsCommandsTest, GenerateRefusesToWriteOverItsSettingsFile) {
  TempDir dir;
  const std::string file = (dir / "p.avr").string();
  const std::string text = ReadBytes(kFixture);
  WriteBytes(file, text);
  std::filesystem::create_hard_link(file, dir / "hard.avr");
  // A relative link target is resolved from the directory that holds the link, so this one leads
  // to p.avr beside it, whatever the current directory is.
  std::filesystem::create_symlink("p.avr", dir / "soft.avr");
  // Comparing path strings would catch only the first spelling. Dropping the "." and following the
  // symbolic link catch two more, but a hard link is a second real name and shows only when the
  // identity of the files is compared.
  for (std::filesystem::path output :
       {dir / "p.avr", dir.path() / "." / "p.avr", dir / "hard.avr", dir / "soft.avr"}) {
    CliRun run = RunCli({"generate", file, "-o", output.string()});
    EXPECT_EQ(run.status, 2) << output;
    EXPECT_EQ(run.err, "megainit-cli: the output \"" + output.string() +
                           "\" is the settings file \"" + file +
                           "\"; the source would overwrite it\n");
    // Checked after each attempt, because a refusal that came after the output was opened would
    // already have emptied the settings file.
    EXPECT_EQ(ReadBytes(file), text);
  }
  // The counterpart: another name in the same directory is accepted, so the refusals above are not
  // caused by -o itself. Without --dialect the source is the GCC one.
  CliRun other = RunCli({"generate", file, "-o", (dir / "init.c").string()});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(ReadBytes(dir / "init.c"), WindowSource(kFixture, "GCC"));
}

// The edit rows follow from the list rows. For 1001, the falling edge, row 1062 clears the low two
// bits of MCUCR with 0xfc and sets 0x02; for 1002, any change, row 1063 clears the next two with
// 0xf3 and sets 0x04. An edit has no selection, so its fourth column is "-".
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
    // Only a page heading starts with a bracket, since rows start with the number of a control and
    // line breaks in their text are escaped.
    if (line.starts_with("[")) headers.push_back(line);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"[功能选择]", "[PORT]", "[外中断]", "[代码浏览]"}));
  // Each expected row has a line break at both ends, so it must match a whole line and not a part
  // of one. Row 1003 drops to its first choice here, though the fixture selects choice 2 for it.
  for (const char* line : {"\n1030\tcheck\tPort\t1\t1\n", "\n1036\tcheck\tDAC\t0\t0\n",
                           "\n1084\tradio\tM32引脚图\t0\t1\n",
                           "\n1003\tlist\t不使用中断\t0\t0\n",  // no INT2 on the ATmega8
                           "\n1021\tedit\t\t-\t1\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(SettingsCommandsTest, ShownTextEscapesWhatWouldBreakALine) {
  // The backslash is doubled so that a real one can be told from an escape, and a CR is escaped
  // both before an LF and alone.
  EXPECT_EQ(cli::EscapeShownText("a\\b\tc\r\nd\re"), "a\\\\b\\tc\\r\\nd\\re");
}

TEST(SettingsCommandsTest, UnreadableFilesAndDamagedMakeFailWithTheReason) {
  TempDir dir;
  WriteBytes(dir / "nomake.avr", "[param]\r\nxtal=8.0000\r\ndevice=M32\r\nmake=0000\r\n");
  struct Case {
    std::vector<std::string> args;
    // The whole of stderr is compared. In the last case it must name the file given to --from, not
    // the output, and it has no hint about --defaults, unlike a save over an unusable file.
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
  // A source that cannot be used must stop the save before it creates its output.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.avr"));
}

TEST(SettingsCommandsTest, DamagedPageRecordsAreWarningsAndTheRestApplies) {
  TempDir dir;
  std::string text = ReadBytes(kFixture);
  // The search includes the line break, so it finds the key only at the start of a line. The 7
  // skips CR, LF and the five characters of "port=", which lands on the first character of the
  // value, reported below as character 1.
  std::size_t port = text.find("\r\nport=") + 7;
  text[port] = 'Z';
  WriteBytes(dir / "damaged.avr", text);
  std::string file = (dir / "damaged.avr").string();
  CliRun run = RunCli({"show", file, "--page", "外中断"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "megainit-cli: warning: \"" + file +
                         "\": \"port\" was ignored: character 1 of the value, 'Z', is not a "
                         "hexadecimal digit; the page \"PORT\" keeps its values\n");
  // The damage is in "port" alone, so the interrupt page must still show the choice 3 it has in
  // the undamaged fixture. The status stays 0, as a damaged page record is not a failure.
  EXPECT_NE(run.out.find("1001\tlist\t下降沿触发中断\t3\t1\n"), std::string::npos);
}

TEST(SettingsCommandsTest, BadArgumentsAndUnwritableOutput) {
  TempDir dir;
  CliRun page = RunCli({"show", kFixture, "--page", "Nonsense"});
  EXPECT_EQ(page.status, 2);
  EXPECT_NE(page.err.find("unknown page \"Nonsense\" (choose from: 功能选择 ADC"),
            std::string::npos);
  // Generating takes a dialect, showing does not, so even a dialect that exists is a wrong
  // argument here.
  CliRun dialect = RunCli({"show", kFixture, "--dialect", "gcc"});
  EXPECT_EQ(dialect.status, 2);
  CliRun noFile = RunCli({"save"});
  EXPECT_EQ(noFile.status, 2);

  // Saving does not create missing directories. The arguments are fine, so the status is 1, and
  // the message ends with the system's own reason.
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
  // The array is built before the fork, which leaves the child only system calls to make. It
  // points into the strings of args, and these outlive the call.
  std::vector<char*> argv{const_cast<char*>(MEGAINIT_CLI_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    // Set in the child, so the test program keeps its own limit; the cap stays in force across
    // execv. Soft and hard limit are equal, so the program cannot raise it again.
    rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &limit);
    int null = ::open("/dev/null", O_WRONLY);
    // Truncated on opening, so each run leaves only its own messages in the file.
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  // Death by a signal gives -1 and a failed execv 127, so neither can pass for the statuses 0 and
  // 1 that the callers expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The biggest files the program reads at all, of the shapes that cost most memory per
// byte (the shortest lines, sections, keys in the section that is looked up): read,
// reported and, when it fits, written within a modest memory budget, never a crash.
TEST(SettingsCommandsTest, LargestReadableJunkFitsInModestMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves far more address space";
  TempDir dir;
  const std::size_t size = static_cast<std::size_t>(ProfileFile::kMaxSize);
  std::string keys(size, '\n');
  for (std::size_t i = 0; i < size; i += 2) keys[i] = 'a';
  std::string distinct = "[param]\n";
  // The 8 bytes kept free hold a number of up to seven digits and its line end, so the last line
  // added cannot push the text over the limit.
  for (std::size_t i = 0; distinct.size() + 8 < size; ++i) distinct += std::to_string(i) + "\n";
  std::string sections;
  while (sections.size() + 3 <= size) sections += "[]\n";
  // Room for the keys a save adds; CR LF lines, so nothing grows.
  std::string crlf = "[param]\r\n";
  crlf.resize(size - 4096, '\r');
  // The heading takes indexes 0 to 8 and the rest is filled with CR. Setting index 11, 13 and so
  // on to LF makes pairs from index 10 onwards; the line after the loop makes sure that the text
  // ends in LF even if a CR was left over.
  for (std::size_t i = 10; i + 1 < crlf.size(); i += 2) crlf[i + 1] = '\n';
  crlf.back() = '\n';
  struct Case {
    const char* name;
    std::string text;
    const char* command;
    int status;
    const char* message;
  } cases[] = {
      {"blank.avr", std::string(size, '\n'), "generate", 1, "is not a usable settings file"},
      {"keys.avr", std::move(keys), "generate", 1, "is not a usable settings file"},
      {"distinct.avr", std::move(distinct), "generate", 1, "is not a usable settings file"},
      {"sections.avr", std::move(sections), "show", 1, "is not a usable settings file"},
      {"crlf.avr", std::move(crlf), "save", 0, ""},
  };
  for (const Case& c : cases) {
    WriteBytes(dir / c.name, c.text);
    std::vector<std::string> args{c.command, (dir / c.name).string()};
    // This text has no "make" to start from, so without --defaults the save would be refused
    // before it reached the writing that is measured here.
    if (args[0] == "save") args.push_back("--defaults");
    // 192 shifted left by 20 is 192 MiB. The cap counts address space, which includes the
    // program's code, libraries and stacks as well as its heap.
    int status = RunCliWithin(std::size_t{192} << 20, args, dir / "err.txt");
    EXPECT_EQ(status, c.status) << c.name << ": " << ReadBytes(dir / "err.txt");
    EXPECT_NE(ReadBytes(dir / "err.txt").find(c.message), std::string::npos) << c.name;
  }
  // A saved file larger than the limit could not be loaded again.
  EXPECT_LE(std::filesystem::file_size(dir / "crlf.avr"), size);
  EXPECT_NE(ReadBytes(dir / "crlf.avr").find("\r\nmake="), std::string::npos);
}

}  // namespace
}  // namespace megainit::test
