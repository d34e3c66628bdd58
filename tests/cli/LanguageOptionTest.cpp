// --lang: Chinese unless English is asked for, whatever the locale; the language holds
// for the one run only.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Language.h"
#include "core/Texts.h"
#include "support/CliRun.h"

namespace megainit::test {
namespace {

// These tests run generate, show and check in both languages and search the output for text in the
// wrong one. The settings directory is read at run time, so an .avr file added there is covered
// without a change here. All runs share one process and its current language, so each run must put
// Chinese back when it ends. FirstChineseLine returns the offending line itself, so a failure
// shows what was left untranslated.
const std::string kFixture = MEGAINIT_TEST_DATA "/settings/every-page-m32.avr";

TEST(LanguageOption, ChineseUnlessEnglishIsAskedFor) {
  for (const char* dialect : {"gcc", "icc", "isr"}) {
    CliRun byDefault = RunCli({"generate", kFixture, "--dialect", dialect});
    CliRun chinese = RunCli({"generate", kFixture, "--dialect", dialect, "--lang", "zh"});
    // Here --lang stands before --dialect and above after it, so the order of the options must not
    // matter.
    CliRun english = RunCli({"generate", kFixture, "--lang", "en", "--dialect", dialect});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(chinese.out, byDefault.out) << dialect;
    EXPECT_NE(byDefault.out.find("//包含所需头文件\r\n"), std::string::npos) << dialect;
    EXPECT_EQ(english.out.find("//包含所需头文件"), std::string::npos) << dialect;
    EXPECT_NE(english.out.find("//Include the required headers\r\n"), std::string::npos) << dialect;
    // The English run came last, so a language that was not put back would show here.
    EXPECT_EQ(CurrentLanguage(), Language::kChinese) << "the run's language outlived it";
  }
}

// The first line of a text that holds a Chinese character, or "".
std::string FirstChineseLine(const std::string& text) {
  // Walks line by line: in "ab\n包" the first line ends at 2, start becomes 3, and the second line
  // is returned. A last line without a newline ends at the end of the text.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (texts::HasCjk(line)) return line;
    start = end + 1;
  }
  return "";
}

TEST(LanguageOption, EnglishSourcesHoldNoChineseCharacter) {
  for (const auto& entry : std::filesystem::directory_iterator(MEGAINIT_TEST_DATA "/settings")) {
    if (entry.path().extension() != ".avr") continue;
    for (const char* device : {"M8", "M16", "M32"}) {
      for (const char* dialect : {"gcc", "icc", "isr"}) {
        CliRun run = RunCli({"generate", entry.path().string(), "--device", device, "--dialect",
                             dialect, "--lang", "en"});
        // A failed run prints no source and so holds no Chinese, which would let the check below
        // pass for nothing.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(FirstChineseLine(run.out), "")
            << entry.path().filename() << " " << device << " " << dialect;
      }
    }
  }
}

TEST(LanguageOption, EnglishPagesHoldNoChineseCharacter) {
  for (const auto& entry : std::filesystem::directory_iterator(MEGAINIT_TEST_DATA "/settings")) {
    if (entry.path().extension() != ".avr") continue;
    for (const char* device : {"M8", "M16", "M32"}) {
      CliRun run = RunCli({"show", entry.path().string(), "--device", device, "--lang", "en"});
      ASSERT_EQ(run.status, 0) << run.err;
      // Standard error is searched too, so notes printed beside the pages must also be in English.
      EXPECT_EQ(FirstChineseLine(run.out + run.err), "")
          << entry.path().filename() << " " << device;
    }
  }
}

TEST(LanguageOption, EnglishFindingsHoldNoChineseCharacter) {
  for (const auto& entry : std::filesystem::directory_iterator(MEGAINIT_TEST_DATA "/settings")) {
    if (entry.path().extension() != ".avr") continue;
    for (const char* device : {"M8", "M16", "M32"}) {
      CliRun run = RunCli({"check", entry.path().string(), "--device", device, "--lang", "en"});
      // The status is not checked, since check may exit with something other than 0 when it has
      // findings to report.
      EXPECT_EQ(FirstChineseLine(run.out + run.err), "")
          << entry.path().filename() << " " << device;
    }
  }
}

// A script written with the titles of either language runs in both.
TEST(LanguageOption, TitlesOfEitherLanguageAreAccepted) {
  // Each list mixes languages on purpose: this one ends with a Chinese page title, the other with
  // an English one.
  const std::vector<std::string> english = {
      "--use", "External interrupts,USART", "--do", "USART:type 1011 9600", "--page", "串口通信"};
  const std::vector<std::string> chinese = {
      "--use", "外中断,串口通信", "--do", "串口通信:type 1011 9600", "--page", "USART"};
  for (const char* language : {"zh", "en"}) {
    std::vector<std::string> a = {"show", kFixture, "--lang", language};
    // Copied before the options are appended, so both runs differ only in the titles.
    std::vector<std::string> b = a;
    a.insert(a.end(), english.begin(), english.end());
    b.insert(b.end(), chinese.begin(), chinese.end());
    CliRun byEnglish = RunCli(a);
    CliRun byChinese = RunCli(b);
    ASSERT_EQ(byEnglish.status, 0) << byEnglish.err;
    // The titles shown follow --lang and not the script, so the outputs are equal in each
    // language.
    EXPECT_EQ(byEnglish.out, byChinese.out) << language;
    // Two runs that both ignored the typing would be equal as well, so the typed value must
    // appear.
    EXPECT_NE(byEnglish.out.find("9600"), std::string::npos) << byEnglish.out;
  }
}

TEST(LanguageOption, OnlyZhAndEnAreLanguages) {
  // The match is exact: "EN" is refused although --format accepts "JSON", and a locale name such
  // as "zh_CN" is not shortened to "zh".
  for (const char* bad : {"fr", "EN", "zh_CN"}) {
    CliRun run = RunCli({"show", kFixture, "--lang", bad});
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace megainit::test
