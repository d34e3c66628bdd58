// --lang: Chinese unless English is asked for, whatever the locale; the language holds
// for the one run only.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "support/CliRun.h"

namespace megainit::test {
namespace {

const std::string kFixture = MEGAINIT_TEST_DATA "/settings/every-page-m32.avr";

TEST(LanguageOption, ChineseUnlessEnglishIsAskedFor) {
  for (const char* dialect : {"gcc", "icc", "isr"}) {
    CliRun byDefault = RunCli({"generate", kFixture, "--dialect", dialect});
    CliRun chinese = RunCli({"generate", kFixture, "--dialect", dialect, "--lang", "zh"});
    CliRun english = RunCli({"generate", kFixture, "--lang", "en", "--dialect", dialect});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(chinese.out, byDefault.out) << dialect;
    EXPECT_NE(byDefault.out.find("//包含所需头文件\r\n"), std::string::npos) << dialect;
    EXPECT_EQ(english.out.find("//包含所需头文件"), std::string::npos) << dialect;
    EXPECT_NE(english.out.find("//Include the required headers\r\n"), std::string::npos) << dialect;
    EXPECT_EQ(CurrentLanguage(), Language::kChinese) << "the run's language outlived it";
  }
}

TEST(LanguageOption, OnlyZhAndEnAreLanguages) {
  for (const char* bad : {"fr", "EN", "zh_CN"}) {
    CliRun run = RunCli({"show", kFixture, "--lang", bad});
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace megainit::test
