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
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      GTEST_SKIP() << "locale de_DE.UTF-8 missing (scripts/test installs it)";
    }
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

std::string TextsOf(const Dialog& page) {
  std::string texts;
  for (const Control& c : page.Controls()) texts += c.text + "\n";
  return texts;
}

// Every text of a Timer0 page driven through figures, and the source with it in use.
std::string TimerTexts() {
  Workbench bench;
  bench.Use("PORT");
  bench.Use("Timer0");
  Page& timer = bench.dialog.page(PageId::kTimer0);
  timer.UserSelect(1009, 3);  // prescaler 64
  timer.UserSelect(1010, 1);  // ms
  timer.UserType(1049, "1.5");
  std::string texts = TextsOf(timer);
  timer.UserSelect(1001, 3);  // fast PWM: frequency, duty and high time
  timer.UserSelect(1005, 2);
  timer.UserSlide(1053, 100);
  return texts + TextsOf(timer) + bench.Generate();
}

// The Timer1 page through a search, a PWM duty and a CTC phase shift.
std::string Timer1Texts() {
  Workbench bench;
  bench.Use("PORT");
  bench.Use("Timer1");
  Page& timer = bench.dialog.page(PageId::kTimer1);
  timer.UserSelect(1004, 3);  // prescaler 64
  timer.UserSelect(1005, 1);  // ms
  timer.UserType(1062, "1.5");
  std::string texts = TextsOf(timer);
  timer.UserSelect(1001, 14);  // fast PWM, TOP in ICR1
  timer.UserSelect(1002, 2);
  timer.UserSlide(1053, 100);
  texts += TextsOf(timer);
  timer.UserSelect(1001, 12);  // CTC, TOP in ICR1
  return texts + TextsOf(timer) + bench.Generate();
}

// The SPI clock line and the USART baud message and synchronous note.
std::string SerialTexts() {
  Workbench bench;
  bench.Use("SPI");
  bench.Use("串口通信");
  bench.PickCrystal("14.7456");
  Page& usart = bench.dialog.page(PageId::kUsart);
  usart.UserType(1011, "115200");
  std::string texts = TextsOf(bench.dialog.page(PageId::kSpi)) + TextsOf(usart);
  usart.UserSelect(1002, 1);
  return texts + TextsOf(usart);
}

TEST_F(CommaLocale, SerialPageFiguresHaveTheSameBytes) {
  std::string underComma = SerialTexts();
  ASSERT_NE(underComma.find("3686.4 KHz"), std::string::npos) << underComma;
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(underComma, SerialTexts());
}

TEST_F(CommaLocale, GeneratedSourceAndPageFiguresHaveTheSameBytes) {
  std::string underComma = GenerateAll() + TimerTexts() + Timer1Texts();
  ASSERT_NE(underComma.find("周期2048.00 us"), std::string::npos)
      << "the figures must hold decimals";
  ASSERT_NE(underComma.find("产生的最接近时间为1.504 ms"), std::string::npos);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(underComma, GenerateAll() + TimerTexts() + Timer1Texts());
}

}  // namespace
}  // namespace megainit::test
