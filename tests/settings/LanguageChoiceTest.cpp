// The window's language as the user chose it, and which language wins.
#include <gtest/gtest.h>

#include "settings/LanguageChoice.h"
#include "support/TempDir.h"

namespace megainit::test {
namespace {

TEST(LanguageChoice, IsKeptAndReadBack) {
  TempDir dir;
  const LanguageChoice choice(dir.path());
  // No file yet means no choice, which is not an error.
  EXPECT_EQ(choice.Load(), std::nullopt);
  ASSERT_TRUE(choice.Save(Language::kEnglish));
  EXPECT_EQ(choice.Load(), Language::kEnglish);
  ASSERT_TRUE(choice.Save(Language::kChinese));
  EXPECT_EQ(choice.Load(), Language::kChinese);
  // The second save replaced the first: one Language line is left, not two.
  EXPECT_EQ(ReadBytes(dir / LanguageChoice::kFileName), "[Interface]\r\nLanguage=zh\r\n");
}

// An unknown language code counts as no choice, so the system's language can still decide.
TEST(LanguageChoice, AFileWithoutALanguageChoosesNone) {
  TempDir dir;
  WriteBytes(dir / LanguageChoice::kFileName, "[Interface]\r\nLanguage=fr\r\n");
  EXPECT_EQ(LanguageChoice(dir.path()).Load(), std::nullopt);
}

// The arguments run from strongest to weakest, and the first one that is set wins. With nothing on
// the command line, a chosen zh beats a system en.
TEST(LanguageChoice, CommandLineOverChoiceOverSystem) {
  constexpr auto zh = Language::kChinese;
  constexpr auto en = Language::kEnglish;
  EXPECT_EQ(WindowLanguage(std::nullopt, std::nullopt, en), en);
  EXPECT_EQ(WindowLanguage(std::nullopt, zh, en), zh);
  EXPECT_EQ(WindowLanguage(en, zh, zh), en);
  EXPECT_EQ(WindowLanguage(zh, en, en), zh);
}

}  // namespace
}  // namespace megainit::test
