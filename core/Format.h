// Locale-free text formatting and number parsing.
//
// Every figure the program prints goes through Format(), which runs snprintf in the
// C locale whatever the process locale is: Qt sets the user's locale at start-up, and
// a comma-decimal desktop must not turn "1.000" into "1,000" in generated C.
#pragma once

#include <string>
#include <string_view>

namespace megainit {

// printf-style formatting, checked by the compiler, always in the C locale.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A number as an edit shows it: up to 15 significant digits, no trailing zeros,
// exponent form only for very small or very large magnitudes ("%.15g").
std::string FormatEditNumber(double value);

// A register byte as the timers' register edits show it: " 0x" and two upper-case hex
// digits of the low byte of value. Many such edits are rewritten on every recalculation,
// so this is built directly rather than through Format.
std::string RegisterByteText(int value);

// What a page shows instead of a figure too large to print.
inline constexpr const char* kOutOfRangeText = "超出范围";

// Whether a page may print a figure: finite and below 1e12 in magnitude (at most twelve
// digits before the point). Larger ones only come from absurd input, and a line of their
// digits would widen the window.
bool IsPrintableFigure(double value);

// Strict parse of an edit's text: a complete decimal number in the C locale, blanks
// around it allowed. Returns false (and leaves value untouched) for anything else,
// including an empty text, "inf", "nan" and hexadecimal forms.
bool ParseEditNumber(std::string_view text, double& value);

// A text the user is still typing a number into: empty, or ending where a digit must
// follow (a decimal point, an exponent mark, a sign: "12.", "2.5e", "1e-"). Pages leave
// such a text alone until the next key.
bool IsNumberBeingTyped(std::string_view text);

// Strict parse of a whole decimal integer that fits in 32 bits (blanks allowed around).
bool ParseEditInt(std::string_view text, int& value);

// The decimal number at the start of a text, anything after it ignored (0.0 when the
// text does not start with a number), as the crystal list's item texts are read.
double ParseLeadingDouble(std::string_view text);

// ASCII case-insensitive comparisons, as the lists and file paths use them.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace megainit
