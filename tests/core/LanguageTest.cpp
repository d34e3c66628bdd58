// The language setting and the compile-time checks of the text catalogues.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "core/Texts.h"

namespace megainit {
namespace {

// Empty, "C" and "POSIX" locales name no language and fall to Chinese. Otherwise the language part
// must be exactly "zh", with or without a country: "zhx" shares the first two letters but gives
// English.
TEST(Language, OfLocaleIsChineseForChineseAndForNone) {
  struct Case {
    const char* locale;
    Language expected;
  };
  for (const Case& c : {Case{"", Language::kChinese}, Case{"C", Language::kChinese},
                        Case{"C.UTF-8", Language::kChinese}, Case{"POSIX", Language::kChinese},
                        Case{"zh_CN.UTF-8", Language::kChinese}, Case{"zh_TW", Language::kChinese},
                        Case{"zh", Language::kChinese}, Case{"en_US.UTF-8", Language::kEnglish},
                        Case{"de_DE@euro", Language::kEnglish}, Case{"ja_JP", Language::kEnglish},
                        Case{"zhx", Language::kEnglish}}) {
    EXPECT_EQ(LanguageOfLocale(c.locale), c.expected) << c.locale;
  }
}

// A code must survive the round trip, and reading is exact: "EN" fails on its case and "zh_CN"
// because a locale name is not a code.
TEST(Language, CodesReadBackAndNothingElseReads) {
  for (Language language : {Language::kChinese, Language::kEnglish}) {
    EXPECT_EQ(ParseLanguage(LanguageCode(language)), language);
  }
  for (const char* bad : {"", "EN", "english", "zh_CN", "cn"}) {
    EXPECT_EQ(ParseLanguage(bad), std::nullopt) << bad;
  }
}

TEST(Language, ScopePutsTheEarlierLanguageBack) {
  // The current language outlives a single test, so this stops at once if an earlier one left it
  // changed.
  ASSERT_EQ(CurrentLanguage(), Language::kChinese);
  {
    LanguageScope english(Language::kEnglish);
    EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
    {
      LanguageScope chinese(Language::kChinese);
      EXPECT_EQ(CurrentLanguage(), Language::kChinese);
    }
    // English here shows that the inner scope restored what it had found, not the Chinese default.
    EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
  }
  EXPECT_EQ(CurrentLanguage(), Language::kChinese);
}

// The translator takes this array as a template argument, so it needs static storage and cannot be
// a local variable of the test.
inline constexpr TextPair kSample[] = {{"定时器%d", "Timer %d"}, {"关闭", "Close"}};

TEST(Texts, TranslatorGivesTheCurrentLanguagesText) {
  constexpr Translator<kSample> Tr;
  EXPECT_STREQ(Tr("关闭"), "关闭");
  // Tr was built before this scope, yet its next calls give English: the language is looked up at
  // each call.
  LanguageScope english(Language::kEnglish);
  EXPECT_STREQ(Tr("关闭"), "Close");
  EXPECT_STREQ(Tr("定时器%d"), "Timer %d");
  EXPECT_STREQ(Tr.Pair("关闭").chinese, "关闭");
}

TEST(Texts, CjkIsFoundInAnyPosition) {
  // "µ" and "±" are outside ASCII but not CJK, so testing for high bytes would not do.
  EXPECT_FALSE(texts::HasCjk("Fast PWM, TOP = ICR1, 1.5 µs ±0.2%"));
  // Full-width punctuation such as "，" and "：" counts too, even with no ideograph beside it.
  for (const char* text : {"中", "a中", "abc，", "x（", "T0：", "…中文…"}) {
    EXPECT_TRUE(texts::HasCjk(text)) << text;
  }
}

TEST(Texts, ConversionsMustMatchInOrder) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // printf takes its arguments in order, so "%s %d" in place of "%d %s" would read an int as a
  // pointer. Flags, width and letter case must agree as well, while "%%" takes no argument and may
  // be dropped.
  for (const Case& c : {Case{"%d个 %s", "%d of %s", true}, Case{"100%%", "all", true},
                        Case{"%.3f秒", "%.3f s", true}, Case{"%02X", "%02x", false},
                        Case{"%d %s", "%s %d", false}, Case{"%d", "", false}, Case{"", "%s", false},
                        Case{"%5.1f%%", "%5.1f %%", true}, Case{"%1 文件", "%1 file", true},
                        Case{"%-8ld", "%-8ld", true}, Case{"%-8ld", "%8s", false}}) {
    EXPECT_EQ(texts::SameConversions(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(Texts, FaultyCataloguesAreNamed) {
  struct Case {
    std::vector<TextPair> catalogue;
    const char* fault;
  };
  // Each faulty catalogue breaks one rule only, so the expected message does not depend on the
  // order of the checks.
  const Case cases[] = {
      {{{"甲", "A"}, {"乙", "B"}}, nullptr},
      {{{"甲", ""}}, "an entry has no English text"},
      {{{"甲", "A甲"}}, "an English text holds a Chinese character"},
      {{{"甲%d", "A"}}, "an English text has other printf conversions than its Chinese"},
      {{{"甲", "A"}, {"甲", "B"}}, "a Chinese text is in the catalogue twice"},
  };
  for (const Case& c : cases) {
    const char* fault = texts::CatalogueFault(c.catalogue);
    // Null means no fault; it is turned into an empty text so that both sides compare as strings.
    EXPECT_STREQ(fault == nullptr ? "" : fault, c.fault == nullptr ? "" : c.fault);
  }
}

}  // namespace
}  // namespace megainit
