// A comma-decimal desktop locale (Qt sets the user's locale at start-up) must not
// reach the figures, the edits' numbers or the generated C.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "core/Format.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

std::string GenerateAll() {
  Workbench bench;
  bench.Use("PORT");
  std::string text = bench.Generate();
  bench.PickDialect("ICC");
  return text + bench.Generate();
}

class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test script installs de_DE.UTF-8; without it this test cannot show anything.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locale de_DE.UTF-8 missing";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale must really use a decimal comma";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, FormattingAndParsingStayInTheCLocale) {
  EXPECT_EQ(Format("%.3f KHz", 31.25), "31.250 KHz");
  EXPECT_EQ(FormatEditNumber(0.5), "0.5");
  double value = 0;
  EXPECT_TRUE(ParseEditNumber("1.5", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(ParseEditNumber("1,5", value));
  EXPECT_EQ(ParseLeadingDouble("14.7456"), 14.7456);
}

TEST_F(CommaLocale, GeneratedSourceHasTheSameBytes) {
  std::string underComma = GenerateAll();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(underComma, GenerateAll());
}

}  // namespace
}  // namespace megainit::test
