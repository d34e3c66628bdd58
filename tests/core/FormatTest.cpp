#include "core/Format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace megainit {
namespace {

TEST(FormatTest, PrintfFormatsAsStated) {
  EXPECT_EQ(Format("0x%02X", 0), "0x00");
  EXPECT_EQ(Format("0x%02X", 255), "0xFF");
  EXPECT_EQ(Format("%.3f%%", 22.0703125), "22.070%");
  std::string longText(1000, 'x');
  EXPECT_EQ(Format("%s!", longText.c_str()), longText + "!");
}

TEST(FormatTest, EditNumbersPrintWithFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1"},         {1000.0, "1000"},
      {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"},
      {1e15, "1e+15"},    {123456789012345.0, "123456789012345"},
      {0.0001, "0.0001"}, {0.00001, "1e-05"},
      {-2.5, "-2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatEditNumber(c.value), c.text) << c.value;
}

TEST(FormatTest, EditNumberParsingIsStrict) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1", true, 1.0},   {"  32.7 ", true, 32.7}, {"-0.5", true, -0.5},  {"+4", true, 4.0},
      {".5", true, 0.5},  {"5.", true, 5.0},       {"1e3", true, 1000.0}, {"1E-2", true, 0.01},
      {"", false, 0},     {"   ", false, 0},       {"abc", false, 0},     {"1,5", false, 0},
      {"1.5x", false, 0}, {"inf", false, 0},       {"nan", false, 0},     {"0x10", false, 0},
      {"1e", false, 0},   {"--1", false, 0},       {"1 2", false, 0},     {".", false, 0},
  };
  for (const Case& c : cases) {
    double value = -99.0;
    EXPECT_EQ(ParseEditNumber(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : -99.0) << '"' << c.text << '"';
  }
}

TEST(FormatTest, IntegerParsingRejectsOverflowAndGarbage) {
  int v = 7;
  EXPECT_TRUE(ParseEditInt(" 255 ", v));
  EXPECT_EQ(v, 255);
  EXPECT_TRUE(ParseEditInt("-3", v));
  EXPECT_EQ(v, -3);
  for (const char* bad : {"", "3.5", "99999999999", "x1", "++1"}) {
    v = 7;
    EXPECT_FALSE(ParseEditInt(bad, v)) << bad;
    EXPECT_EQ(v, 7);
  }
}

TEST(FormatTest, LeadingDoubleReadsCrystalTexts) {
  EXPECT_EQ(ParseLeadingDouble("8.0000"), 8.0);
  EXPECT_EQ(ParseLeadingDouble("10.000"), 10.0);
  EXPECT_EQ(ParseLeadingDouble("14.7456MHz"), 14.7456);
  EXPECT_EQ(ParseLeadingDouble("x"), 0.0);
  // The pages truncate MHz x 1e6 to whole Hz; every list item must land on its Hz.
  EXPECT_EQ(static_cast<int>(ParseLeadingDouble("1.8432") * 1000000.0), 1843200);
  EXPECT_EQ(static_cast<int>(ParseLeadingDouble("14.7456") * 1000000.0), 14745600);
}

TEST(FormatTest, CaseInsensitivePrefixes) {
  EXPECT_TRUE(StartsWithNoCase("M16", "m1"));
  EXPECT_FALSE(StartsWithNoCase("M8", "M16"));
  EXPECT_TRUE(EqualsNoCase("a.AVR", "A.avr"));
  EXPECT_FALSE(EqualsNoCase("a.avr", "a.av"));
}

}  // namespace
}  // namespace megainit
