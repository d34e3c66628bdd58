/*
 * Pins down how numbers become text and how text becomes numbers again. Format and
 * FormatEditNumber are held against the C library's snprintf, over fixed edge values and
 * pseudo-random ones, and the whole-number parsing is held against strtod. Tables of literal texts
 * fix what the strict edit parsers accept, and the lenient ParseLeadingDouble is checked on texts
 * with a unit behind the number. The tests share no state; only the Snprintf helper serves more
 * than one comparison.
 */
#include "core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace megainit {
namespace {

TEST(FormatTest, PrintfFormatsAsStated) {
  EXPECT_EQ(Format("0x%02X", 0), "0x00");
  EXPECT_EQ(Format("0x%02X", 255), "0xFF");
  EXPECT_EQ(Format("%.3f%%", 22.0703125), "22.070%");
  // 1001 characters of output show that a long result is not cut to a fixed size.
  std::string longText(1000, 'x');
  EXPECT_EQ(Format("%s!", longText.c_str()), longText + "!");
}

// Format prints the common conversions itself: every one must read exactly as
// snprintf's, ties, signs, zeros, infinities and padding included.
template <class T>
std::string Snprintf(const char* fmt, T value) {
  // The longest text here is -1e300 under "%.64f": sign, 301 digits, point and 64 decimals, 367
  // characters. snprintf returns the length before truncation, so a case of 512 or more would make
  // the string read past this array.
  char text[512];
  int length = std::snprintf(text, sizeof text, fmt, value);
  return std::string(text, static_cast<std::size_t>(length));
}

TEST(FormatTest, NumbersReadAsSnprintfPrintsThem) {
  std::vector<double> doubles{0.0,
                              -0.0,
                              0.0625,
                              0.0005,
                              -0.0005,
                              2.5,
                              1.0005,
                              22.0703125,
                              1e-300,
                              5e-324,
                              1e300,
                              -1e300,
                              1e15,
                              1e15 - 1,
                              -999999.0,
                              999999.0,
                              1e6,
                              9.0,
                              10.0,
                              1e16,
                              1e17,
                              123456789012345.678,
                              0.1 + 0.2,
                              1.0 / 3.0,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
  // The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
  std::mt19937_64 random(18);
  std::uniform_real_distribution<double> exponent(-12.0, 15.0);
  for (int i = 0; i < 2000; ++i) {
    // Drawing the exponent rather than the value spreads the samples evenly over the decades from
    // 1e-12 to 1e15; a uniform draw of the value would leave small numbers almost untested.
    double magnitude = std::pow(10.0, exponent(random));
    doubles.push_back(i % 2 == 0 ? magnitude : -magnitude);
    // Halves of the last printed digit: the ties printf rounds to even.
    doubles.push_back(static_cast<double>(random() % 100000) / 1024.0);
    // Whole numbers, which %g prints as their digits up to its precision.
    doubles.push_back(std::round(i % 2 == 0 ? magnitude : -magnitude));
  }
  // "%.0g" counts as precision 1, while "%.17g", "%.18g" and "%.64f" ask for more digits than a
  // double surely holds, so its exact binary value shows.
  for (const char* fmt : {"%.3f", "%.2f", "%.1f", "%.0f", "%f", "%.15g", "%.6g", "%g", "%.0g",
                          "%.1g", "%.17g", "%.18g", "%.3e", "%.64f", "x%.3f%%y"}) {
    for (double value : doubles) {
      // ASSERT ends the test at the first difference instead of reporting thousands of them.
      ASSERT_EQ(Format(fmt, value), Snprintf(fmt, value)) << fmt << ' ' << value;
    }
  }
  for (double value : doubles) {
    ASSERT_EQ(FormatEditNumber(value), Snprintf("%.15g", value)) << value;
  }
  std::vector<int> ints{0,
                        1,
                        -1,
                        9,
                        10,
                        255,
                        256,
                        -255,
                        std::numeric_limits<int>::max(),
                        std::numeric_limits<int>::min()};
  // A width is a minimum: "%02X" of -1 still prints FFFFFFFF. "%c" turns 0 and 256 into a NUL
  // byte, which the comparison sees because Snprintf builds its string from the length.
  for (const char* fmt : {"%d", "%u", "%x", "%X", "%02X", "%02x", "%5d", "%-5d|", "%05d", "%08X",
                          "%c", "%3c|", "%-3c|"}) {
    for (int value : ints) {
      ASSERT_EQ(Format(fmt, value), Snprintf(fmt, value)) << fmt << ' ' << value;
    }
  }
  // Precision counts bytes, so "%.2s" cuts "中文" inside its first three-byte character, and Format
  // must cut at the same byte.
  for (const char* fmt : {"%s", "[%8s]", "[%-8s]", "%.2s", "%5.1s"}) {
    for (const char* text : {"", "ab", "中文", "a long text, longer than any width"}) {
      ASSERT_EQ(Format(fmt, text), Snprintf(fmt, text)) << fmt << ' ' << text;
    }
  }
  EXPECT_EQ(Format("%.*s|%zu|%ld", 2, "abc", std::size_t{7}, -3L), "ab|7|-3");
  EXPECT_EQ(Format("%d %s %.3f %c %02X", -4, "mid", 2.0005, 'z', 10), "-4 mid 2.001 z 0A");
}

TEST(FormatTest, RegisterBytesReadAsTheirHexFormat) {
  // Only the low byte counts: 0x1AB reads " 0xAB", -256 reads " 0x00" and -1 reads " 0xFF", each
  // with its leading space.
  for (int value : {0, 1, 9, 10, 15, 16, 0x5A, 0xA5, 0xFF, 0x100, 0x1AB, -1, -256,
                    std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    EXPECT_EQ(RegisterByteText(value), Format(" 0x%02X", value & 0xFF)) << value;
  }
}

// The exponent form starts at 1e15 and below 0.0001, so 123456789012345 keeps its digits while
// 0.00001 becomes "1e-05". Rounding to 15 digits also hides the binary remainder of 0.1 + 0.2.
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

// Outer spaces and one sign are allowed, but the rest must be one complete decimal number. "inf",
// "nan" and "0x10" are refused although strtod would read them.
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
    // No case parses to -99, so finding it afterwards proves that a refused text left the output
    // untouched.
    double value = -99.0;
    EXPECT_EQ(ParseEditNumber(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : -99.0) << '"' << c.text << '"';
  }
}

// Whole numbers take a shorter way than other texts: they must read exactly as the
// general decimal reading reads them, the sign of a zero included.
TEST(FormatTest, WholeEditNumbersReadAsDecimalsDo) {
  // The lengths straddle the limits: 999999999999999 is below 2^53 and exact in a double,
  // 12345678901234567 must be rounded, and 99999999999999999999 does not fit 64 bits.
  for (const char* text : {"0", "-0", "+0", "7", "-7", "+42", "000123", "65535", "999999999999999",
                           "-999999999999999", "1000000000000000", "12345678901234567",
                           "99999999999999999999", "0.0", "-0.0", "3.", "2e3"}) {
    double expected = std::strtod(text, nullptr);
    double value = -99.0;
    ASSERT_TRUE(ParseEditNumber(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
    // -0.0 == 0.0 holds, so the value comparison alone would miss a lost sign.
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
    EXPECT_EQ(ParseLeadingDouble(text), expected) << text;
  }
}

TEST(FormatTest, IntegerParsingRejectsOverflowAndGarbage) {
  int v = 7;
  EXPECT_TRUE(ParseEditInt(" 255 ", v));
  EXPECT_EQ(v, 255);
  EXPECT_TRUE(ParseEditInt("-3", v));
  EXPECT_EQ(v, -3);
  for (const char* bad : {"", "3.5", "99999999999", "x1", "++1"}) {
    // Set again for each text, so that a value written by one failed parse cannot spoil the next
    // check.
    v = 7;
    EXPECT_FALSE(ParseEditInt(bad, v)) << bad;
    EXPECT_EQ(v, 7);
  }
}

TEST(FormatTest, LeadingDoubleReadsCrystalTexts) {
  EXPECT_EQ(ParseLeadingDouble("8.0000"), 8.0);
  EXPECT_EQ(ParseLeadingDouble("10.000"), 10.0);
  // Reading stops at the first character that cannot belong to the number; with no number at all
  // the result is 0, not an error.
  EXPECT_EQ(ParseLeadingDouble("14.7456MHz"), 14.7456);
  EXPECT_EQ(ParseLeadingDouble("x"), 0.0);
  // The pages truncate MHz x 1e6 to whole Hz; every list item must land on its Hz.
  EXPECT_EQ(static_cast<int>(ParseLeadingDouble("1.8432") * 1000000.0), 1843200);
  // The cast drops the fraction, so a product a hair under 14745600 would give 14745599.
  EXPECT_EQ(static_cast<int>(ParseLeadingDouble("14.7456") * 1000000.0), 14745600);
}

TEST(FormatTest, CaseInsensitivePrefixes) {
  EXPECT_TRUE(StartsWithNoCase("M16", "m1"));
  EXPECT_FALSE(StartsWithNoCase("M8", "M16"));
  EXPECT_TRUE(EqualsNoCase("a.AVR", "A.avr"));
  // "a.av" is a prefix of "a.avr", yet equality also needs the same length.
  EXPECT_FALSE(EqualsNoCase("a.avr", "a.av"));
}

}  // namespace
}  // namespace megainit
