// The opt-in commands and options: check, --dialect isr, --keep-user-code, --do.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "codegen/UserCode.h"
#include "core/Encoding.h"
#include "support/CliRun.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"

namespace megainit::test {
namespace {

// Timer0 in CTC toggling OC0 on PB3: an error until DDRB bit 3 is an output.
const std::vector<std::string> kOc0Toggle{
    "--use", "PORT,Timer0",          "--do", "Timer0:select 1001 2",
    "--do",  "Timer0:select 1005 1", "--do", "Timer0:select 1009 1"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The file's text (UTF-8 or GBK bytes, as encoding says) as the user edits it: code
// typed on a new line after the line after, at line *line.
std::string Typed(const std::string& bytes, const std::string& encoding, const std::string& after,
                  const std::string& code, int* line = nullptr) {
  std::string text = bytes;
  EXPECT_TRUE(encoding != "gbk" || GbkToUtf8(bytes, text));
  std::size_t at = text.find(after + "\r\n");
  EXPECT_NE(at, std::string::npos) << after;
  at = text.find('\n', at) + 1;
  if (line != nullptr)
    *line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
  text.insert(at, code);
  std::string out = text;
  EXPECT_TRUE(encoding != "gbk" || Utf8ToGbk(text, out));
  return out;
}

std::string InMainLoop(const std::string& bytes, const std::string& encoding,
                       const std::string& code, int* line = nullptr) {
  return Typed(bytes, encoding, std::string(kUserBegin) + "main_loop", code, line);
}

TEST(CheckCommandTest, PrintsOneLineAFindingAndExitsByTheWorstLevel) {
  CliRun clean = RunCli({"check", "--use", "PORT"});
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.out, "");

  CliRun error = RunCli(With({"check"}, kOc0Toggle));
  EXPECT_EQ(error.status, 4) << error.err;
  EXPECT_EQ(error.out,
            "error\toc-pin-input\tTimer0\t1005\tOC0已设置为输出,但其引脚PB3(第4脚)在PORT页为输入,"
            "波形不会出现在引脚上\n");

  // DDRB bit 3 is the PORT page's box 1009 + 16 (DDRB is the third row) + 7 - 3.
  CliRun fixed = RunCli(With(With({"check"}, kOc0Toggle), {"--do", "PORT:click 1029"}));
  EXPECT_EQ(fixed.status, 0) << fixed.out << fixed.err;

  CliRun warning =
      RunCli({"check", "--device", "M8", "--use", "PORT,Timer2", "--do", "Timer2:click 1025"});
  EXPECT_EQ(warning.status, 3) << warning.err;
  EXPECT_EQ(warning.out.substr(0, warning.out.find('\t', 8)), "warning\ttosc-is-xtal");
}

// A page whose record the file holds damaged shows its defaults, not the file's: it is
// an error that the page cannot be checked, and its own findings are left out.
TEST(CheckCommandTest, DamagedRecordIsAnErrorOfItsPage) {
  TempDir dir;
  std::string file = (dir / "damaged.avr").string();
  ASSERT_EQ(RunCli(With({"save", file}, kOc0Toggle)).status, 0);
  std::string text = ReadBytes(file);
  std::size_t at = text.find("\nt0=");
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, text.find('\n', at + 1) - at, "\nt0=0102");
  WriteBytes(file, text);

  CliRun check = RunCli({"check", file});
  EXPECT_EQ(check.status, 4) << check.err;
  EXPECT_EQ(check.out,
            "error\trecord-damaged\tTimer0\t0\t设置文件中该页的记录已损坏,无法检查该页的设置\n");
  EXPECT_NE(check.err.find("\"t0\" was ignored"), std::string::npos) << check.err;
}

TEST(GenerateCommandTest, IsrDialectHasNoDeprecatedNames) {
  CliRun run = RunCli({"generate", "--dialect", "isr", "--device", "M16", "--use", "PORT,Timer0",
                       "--do", "Timer0:click 1006"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("ISR(TIMER0_OVF_vect) //timer0_ovf_isr\r\n"), std::string::npos);
  for (const char* gone : {"SIGNAL", "signal.h", "__AVR_LIBC_DEPRECATED_ENABLE__", "#pragma"}) {
    EXPECT_EQ(run.out.find(gone), std::string::npos) << gone;
  }
}

// Generate, edit inside the markers, change the configuration, regenerate: the edits
// stay, and a handler that is no longer generated keeps its code at the end.
TEST(KeepUserCodeTest, EditsSurviveRegeneration) {
  TempDir dir;
  std::string file = (dir / "main.c").string();
  std::vector<std::string> base{"generate", "--use", "PORT,Timer0", "-o", file, "--keep-user-code"};
  ASSERT_EQ(RunCli(With(base, {"--do", "Timer0:click 1006"})).status, 0);
  std::string text = ReadBytes(file);
  auto edit = [&text](const std::string& name, const std::string& code) {
    std::size_t at = text.find(std::string(kUserBegin) + name + "\r\n");
    ASSERT_NE(at, std::string::npos) << name;
    text.insert(text.find('\n', at) + 1, code);
  };
  edit("timer0_ovf_isr", "\tticks++;\r\n");
  edit("main_loop", "\t\tpoll();\r\n");
  edit("includes", "volatile unsigned ticks;\r\n");
  WriteBytes(file, text);

  // Another crystal: the reload value changes, the user's lines do not.
  CliRun again = RunCli(With(base, {"--xtal", "16", "--do", "Timer0:click 1006"}));
  ASSERT_EQ(again.status, 0) << again.err;
  std::string regenerated = ReadBytes(file);
  for (const char* kept : {"\tticks++;\r\n//megainit-user-end timer0_ovf_isr",
                           "\t\tpoll();\r\n//megainit-user-end main_loop",
                           "volatile unsigned ticks;\r\n//megainit-user-end includes"}) {
    EXPECT_NE(regenerated.find(kept), std::string::npos) << kept;
  }
  EXPECT_EQ(again.err, "");

  // Without the overflow interrupt its handler is gone; its code is kept, commented out.
  CliRun without = RunCli(With(base, {"--xtal", "16"}));
  ASSERT_EQ(without.status, 0) << without.err;
  EXPECT_NE(without.err.find("\"timer0_ovf_isr\" is no longer generated"), std::string::npos);
  std::string last = ReadBytes(file);
  EXPECT_NE(last.find("//megainit-orphan timer0_ovf_isr\r\n//\tticks++;\r\n"), std::string::npos);
  EXPECT_NE(last.find("\t\tpoll();\r\n"), std::string::npos);
}

TEST(KeepUserCodeTest, RefusesWhatItCannotMergeAndNeedsAnOutputFile) {
  TempDir dir;
  std::string file = (dir / "main.c").string();
  WriteBytes(file, "int main(void) { return 0; }\n");
  std::vector<std::string> args{"generate", "--use", "PORT", "-o", file, "--keep-user-code"};
  CliRun refused = RunCli(args);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("has no megainit user-code markers"), std::string::npos)
      << refused.err;
  EXPECT_EQ(ReadBytes(file), "int main(void) { return 0; }\n");  // untouched

  CliRun forced = RunCli(With(args, {"--force"}));
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_NE(ReadBytes(file).find(kUserBegin), std::string::npos);

  EXPECT_EQ(RunCli({"generate", "--use", "PORT", "--keep-user-code"}).status, 2);
  EXPECT_EQ(RunCli({"generate", "--use", "PORT", "-o", file, "--force"}).status, 2);
}

// The old file is read in the encoding it is in, whatever the new one's: a file
// regenerated in the other encoding is all in that one and can be regenerated back.
TEST(KeepUserCodeTest, ReadsTheOldFileInItsOwnEncoding) {
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"gbk", "utf-8"}, {"utf-8", "gbk"}, {"gbk", "gbk"}, {"utf-8", "utf-8"}}) {
    TempDir dir;
    std::string file = (dir / "main.c").string();
    auto args = [&file](const std::string& encoding) {
      return std::vector<std::string>{"generate", "--use",      "PORT",   "-o",
                                      file,       "--encoding", encoding, "--keep-user-code"};
    };
    ASSERT_EQ(RunCli(args(from)).status, 0);
    WriteBytes(file, InMainLoop(ReadBytes(file), from, "\t\t//读取按键\r\n"));
    for (const std::string& encoding : {to, from}) {
      CliRun run = RunCli(args(encoding));
      ASSERT_EQ(run.status, 0) << from << " to " << encoding << ": " << run.err;
      std::string bytes = ReadBytes(file), text = bytes;
      if (encoding == "gbk") {
        ASSERT_TRUE(GbkToUtf8(bytes, text)) << from << " to " << encoding;
        EXPECT_FALSE(IsUtf8(bytes)) << from << " to " << encoding;
      } else {
        EXPECT_TRUE(IsUtf8(bytes)) << from << " to " << encoding;
      }
      EXPECT_NE(text.find("\t\t//读取按键\r\n//megainit-user-end main_loop"), std::string::npos)
          << from << " to " << encoding;
    }
  }
}

// What cannot be kept is refused with status 1, its line named, and the file is left as
// it is; --force replaces edits outside the markers (they are named on stderr).
TEST(KeepUserCodeTest, RefusesWhatWouldBeLostNamingTheLine) {
  struct Case {
    const char* what;
    const char* encoding;  // of the new file
    std::function<std::string(const std::string&, int*)> edit;
    const char* error;  // after "line N"; ")" for "it mixes UTF-8 (line 1) and GBK text (line N)"
    bool forcible;
  };
  auto inLoop = [](const std::string& code) {
    return [code](const std::string& bytes, int* line) {
      return InMainLoop(bytes, "utf-8", code, line);
    };
  };
  std::string gbkLine;
  ASSERT_TRUE(Utf8ToGbk("\t\t//读取按键\r\n", gbkLine));
  auto outside = [](const std::string& bytes, int* line) {
    return Typed(bytes, "utf-8", std::string(kUserEnd) + "init_devices", "\trun();\r\n", line);
  };
  for (const Case& c : {
           Case{"no GBK form", "gbk", inLoop("\t\tshow(\"\xF0\x9F\x98\x80\");\r\n"),
                " holds text that GBK cannot encode", false},
           Case{"neither encoding", "utf-8", inLoop("\t\t//\xFF\xFE\r\n"),
                " is neither UTF-8 nor GBK text", false},
           Case{"GBK line in a UTF-8 file", "utf-8", inLoop(gbkLine), ")", false},
           Case{"marker without a name", "utf-8", inLoop(std::string(kUserBegin) + "\r\n"),
                ": a marker without a name", false},
           Case{"edit outside the markers", "utf-8", outside, " was edited outside the markers",
                true},
       }) {
    TempDir dir;
    std::string file = (dir / "main.c").string();
    std::vector<std::string> args{"generate", "--use",      "PORT",     "-o",
                                  file,       "--encoding", c.encoding, "--keep-user-code"};
    ASSERT_EQ(RunCli({"generate", "--use", "PORT", "-o", file, "--keep-user-code"}).status, 0);
    int line = 0;
    const std::string edited = c.edit(ReadBytes(file), &line);
    WriteBytes(file, edited);
    CliRun refused = RunCli(args);
    EXPECT_EQ(refused.status, 1) << c.what;
    EXPECT_NE(refused.err.find("line " + std::to_string(line) + c.error), std::string::npos)
        << c.what << ": " << refused.err;
    EXPECT_EQ(ReadBytes(file), edited) << c.what;
    args.push_back("--force");
    CliRun forced = RunCli(args);
    EXPECT_EQ(forced.status, c.forcible ? 0 : 1) << c.what << ": " << forced.err;
    EXPECT_NE(forced.err.find("line " + std::to_string(line) + c.error), std::string::npos)
        << c.what << ": " << forced.err;
  }
}

// Reading a FIFO would wait for a writer that never comes.
TEST(KeepUserCodeTest, RefusesAFileThatIsNotARegularFile) {
  TempDir dir;
  std::string fifo = (dir / "fifo.c").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string folder = (dir / "folder.c").string();
  std::filesystem::create_directory(folder);
  for (const std::string& file : {fifo, folder}) {
    CliRun run = RunCli({"generate", "--use", "PORT", "-o", file, "--keep-user-code"});
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_NE(run.err.find("\"" + file + "\": not a regular file"), std::string::npos) << run.err;
  }
}

// Page actions work in every command that shapes a configuration and refuse, with
// status 2, what the window would refuse.
TEST(PageActionOptionTest, SaveShowAndRefusals) {
  TempDir dir;
  std::string file = (dir / "t.avr").string();
  CliRun save = RunCli({"save", file, "--use", "PORT,Timer0", "--do", "Timer0:select 1001 2",
                        "--do", "Timer0:type 1049 100"});
  ASSERT_EQ(save.status, 0) << save.err;
  CliRun show = RunCli({"show", file, "--page", "Timer0"});
  EXPECT_NE(show.out.find("1001\tlist\t比较匹配(CTC)\t2\t1\n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("1049\tedit\t100\t-\t1\n"), std::string::npos) << show.out;

  struct Refusal {
    std::string action;
    const char* reason;
  };
  for (const Refusal& r :
       {Refusal{"Timer0:slide 1053 10", "is disabled"}, Refusal{"Timer1:click 1008", "has no tab"},
        Refusal{"Timer0:press 1001", "no action"}}) {
    CliRun run = RunCli({"show", file, "--do", r.action});
    EXPECT_EQ(run.status, 2) << r.action;
    EXPECT_NE(run.err.find(r.reason), std::string::npos) << run.err;
  }
}

// Text a number edit refuses is a refused action, as the window's complaint is: status
// 2 with the complaint, and the file is not written. Some pages complain as the text
// arrives, others (the ADC's voltage) when they next read it.
TEST(PageActionOptionTest, TextAPageRefusesIsARefusedAction) {
  TempDir dir;
  std::string file = (dir / "t.avr").string();
  ASSERT_EQ(RunCli({"save", file, "--use", "PORT,Timer0,Timer1,ADC,TWI,Timer2", "--do",
                    "Timer2:click 1025", "--do", "Timer1:select 1004 2"})
                .status,
            0);
  const std::string before = ReadBytes(file);
  const std::string digits(100000, '7');
  for (const char* edit : {"Timer0:type 1049", "Timer1:type 1062", "ADC:type 1022", "TWI:type 1062",
                           "Timer2:type 1062"}) {
    for (const std::string& text :
         {std::string("abc"), std::string("nan"), std::string("inf"), std::string("1e309"),
          std::string("\xff\xfe"), digits, std::string()}) {
      std::string action = std::string(edit) + (text.empty() ? "" : " " + text);
      CliRun run = RunCli({"save", file, "--do", action});
      EXPECT_EQ(run.status, 2) << edit << " \"" << text.substr(0, 20) << '"';
      EXPECT_NE(run.err.find("refuses the text: 请输入一个数字。"), std::string::npos)
          << edit << ": " << run.err.substr(0, 200);
      EXPECT_EQ(ReadBytes(file), before) << edit;
    }
    // A number is taken.
    EXPECT_EQ(RunCli({"show", file, "--do", std::string(edit) + " 12.5"}).status, 0) << edit;
  }
}

}  // namespace
}  // namespace megainit::test
