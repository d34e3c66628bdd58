// Tab titles in both languages: each has its English text, and either finds its row.
#include <gtest/gtest.h>

#include "app/AppEnglish.h"
#include "app/PageTable.h"

namespace megainit {
namespace {

// Checks that page titles and box labels have English texts, and that the row lookup accepts a
// title in either language, whichever language is in force.
TEST(PageTitleLanguage, EveryTitleAndBoxLabelHasItsEnglishText) {
  for (const PageRow& row : kPageTable) {
    EXPECT_TRUE(texts::Has(kAppEnglish, row.title)) << row.title;
    if (row.checkLabel != nullptr) {
      EXPECT_TRUE(texts::Has(kAppEnglish, row.checkLabel)) << row.checkLabel;
    }
  }
}

TEST(PageTitleLanguage, EitherLanguagesTitleFindsTheRowInBoth) {
  for (Language language : {Language::kChinese, Language::kEnglish}) {
    LanguageScope scope(language);
    for (const PageRow& row : kPageTable) {
      const char* english = nullptr;
      {
        // TitleText answers in the language in force, so this scope ends before the lookups, which
        // must run under the outer language.
        LanguageScope inEnglish(Language::kEnglish);
        english = TitleText(row.title);
      }
      EXPECT_EQ(FindRowByTitle(row.title), &row) << row.title;
      EXPECT_EQ(FindRowByTitle(english), &row) << english;
    }
    EXPECT_EQ(FindRowByTitle("Timer 0"), nullptr);
  }
}

}  // namespace
}  // namespace megainit
