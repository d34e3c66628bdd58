// The opt-in commands and options: check, --dialect isr, --keep-user-code, --do.
#include <gtest/gtest.h>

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

// The user's code round-trips through a GBK file as well.
TEST(KeepUserCodeTest, ReadsTheOldFileInTheOutputEncoding) {
  TempDir dir;
  std::string file = (dir / "main.c").string();
  std::vector<std::string> args{"generate", "--use",      "PORT", "-o",
                                file,       "--encoding", "gbk",  "--keep-user-code"};
  ASSERT_EQ(RunCli(args).status, 0);
  std::string utf8;
  ASSERT_TRUE(GbkToUtf8(ReadBytes(file), utf8));
  std::size_t at = utf8.find(std::string(kUserBegin) + "main_loop\r\n");
  ASSERT_NE(at, std::string::npos);
  utf8.insert(utf8.find('\n', at) + 1, "\t\t//读取按键\r\n");
  std::string gbk;
  ASSERT_TRUE(Utf8ToGbk(utf8, gbk));
  WriteBytes(file, gbk);
  ASSERT_EQ(RunCli(args).status, 0);
  ASSERT_TRUE(GbkToUtf8(ReadBytes(file), utf8));
  EXPECT_NE(utf8.find("\t\t//读取按键\r\n//megainit-user-end main_loop"), std::string::npos);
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
