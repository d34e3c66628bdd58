#include "core/Format.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <system_error>
#include <vector>

namespace megainit {
namespace {

// The C locale, switched to for the duration of one snprintf on this thread only.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the decimal number (sign, digits, point, exponent) at the start of text;
// 0 when there is none. Hand-written because strtod also takes "inf", "nan", hex and
// the locale's decimal point, none of which an edit may hold.
std::size_t DecimalNumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

// A whole number of up to 15 digits is exact as a double: read as an integer it needs
// none of the decimal-to-binary rounding from_chars does, and the edits hold mostly such.
bool ReadSmallWhole(std::string_view number, double& value) {
  bool negative = !number.empty() && number.front() == '-';
  std::string_view digits = number.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > 15 || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
    return false;
  }
  std::int64_t whole = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  double magnitude = static_cast<double>(whole);
  value = negative ? -magnitude : magnitude;  // "-0" reads as -0.0, as from_chars has it
  return true;
}

double ToDouble(std::string_view number) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  if (double whole = 0.0; ReadSmallWhole(number, whole)) return whole;
  double value = 0.0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves value alone on overflow; strtod semantics give +-HUGE_VAL or 0.
    CLocaleScope c;
    return std::strtod(std::string(number).c_str(), nullptr);
  }
  return value;
}

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string FormatWithSnprintf(const char* fmt, va_list args) {
  CLocaleScope c;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(small, sizeof small, fmt, args);
  std::string out;
  if (needed >= 0 && static_cast<std::size_t>(needed) < sizeof small) {
    out.assign(small, static_cast<std::size_t>(needed));
  } else if (needed >= 0) {
    std::vector<char> big(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, copy);
    out.assign(big.data(), static_cast<std::size_t>(needed));
  }
  va_end(copy);
  return out;
}

// One conversion of a format: flags, width, precision and the conversion letter.
struct Directive {
  bool leftAlign = false;
  bool zeroPad = false;
  int width = 0;
  int precision = -1;  // none given
  char conversion = 0;
};

// Reads the conversion after a '%'; false for what only snprintf formats (other flags,
// '*', length modifiers, other letters).
bool ParseDirective(const char*& p, Directive& directive) {
  for (;; ++p) {
    if (*p == '-') {
      directive.leftAlign = true;
    } else if (*p == '0') {
      directive.zeroPad = true;
    } else {
      break;
    }
  }
  for (; IsDigit(*p); ++p) directive.width = std::min(directive.width * 10 + (*p - '0'), 1000);
  if (*p == '.') {
    directive.precision = 0;
    for (++p; IsDigit(*p); ++p)
      directive.precision = std::min(directive.precision * 10 + (*p - '0'), 1000);
  }
  directive.conversion = *p++;
  if (directive.width > 64 || directive.precision > 64) return false;
  switch (directive.conversion) {
    case 'd':
    case 'u':
    case 'x':
    case 'X':
      return directive.precision < 0;
    case 'c':
    case 's':
      return directive.precision < 0 && !directive.zeroPad;
    case 'f':
    case 'e':
    case 'g':
      return directive.width == 0;
    case '%':
      return directive.width == 0 && directive.precision < 0 && !directive.leftAlign &&
             !directive.zeroPad;
    default:
      return false;
  }
}

// Appends text padded to the directive's width; zeros go after a sign.
void AppendPadded(std::string& out, std::string_view text, const Directive& directive) {
  std::size_t width = static_cast<std::size_t>(directive.width);
  if (text.size() >= width) {
    out.append(text);
  } else if (directive.leftAlign) {
    out.append(text).append(width - text.size(), ' ');
  } else if (directive.zeroPad) {
    std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    out.append(text.substr(0, sign)).append(width - text.size(), '0').append(text.substr(sign));
  } else {
    out.append(width - text.size(), ' ').append(text);
  }
}

// True for a whole number that %g with this precision prints as its digits alone:
// fewer digits than the precision (6 when none is given, 0 counting as 1).
bool IsSmallWhole(double value, int precision) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                            1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
  int digits = precision < 0 ? 6 : precision == 0 ? 1 : precision;
  if (digits >= static_cast<int>(std::size(kPowersOfTen))) return false;
  return std::fabs(value) < kPowersOfTen[digits] && value == std::trunc(value);
}

// The conversions the program's texts use, without snprintf: its setup per call costs
// more than the texts themselves. std::to_chars prints numbers exactly as printf does in
// the C locale. False, with out unfinished, when a conversion needs snprintf.
bool FormatCommonDirectives(std::string& out, const char* fmt, va_list args) {
  char number[400];  // the widest "%.64f" of a double
  // A text about as long as its format, grown once: a page's lines are longer than a
  // string holds without allocating, and growing by doubling would copy them again.
  std::size_t formatSize = std::strlen(fmt);
  if (formatSize > out.capacity()) out.reserve(formatSize + 16);
  for (const char* p = fmt;;) {
    const char* percent = std::strchr(p, '%');
    if (percent == nullptr) {
      out.append(p);
      break;
    }
    out.append(p, static_cast<std::size_t>(percent - p));
    p = percent + 1;
    Directive directive;
    if (!ParseDirective(p, directive)) return false;
    char* end = number;
    switch (directive.conversion) {
      case '%':
        out.push_back('%');
        continue;
      case 'c':
        number[0] = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
        AppendPadded(out, std::string_view(number, 1), directive);
        continue;
      case 's': {
        const char* text = va_arg(args, const char*);
        AppendPadded(out, text != nullptr ? text : "(null)", directive);
        continue;
      }
      case 'd':
        end = std::to_chars(number, std::end(number), va_arg(args, int)).ptr;
        break;
      case 'u':
        end = std::to_chars(number, std::end(number), va_arg(args, unsigned)).ptr;
        break;
      case 'x':
      case 'X':
        end = std::to_chars(number, std::end(number), va_arg(args, unsigned), 16).ptr;
        if (directive.conversion == 'X') {
          for (char* q = number; q != end; ++q) {
            if (*q >= 'a') *q = static_cast<char>(*q - 'a' + 'A');
          }
        }
        break;
      default: {
        double value = va_arg(args, double);
        if (std::isnan(value)) return false;  // snprintf's sign of a NaN
        if (directive.conversion == 'g' && IsSmallWhole(value, directive.precision)) {
          // What %g prints of a whole number with no more digits than it keeps: the
          // digits alone, found without the shortest-digits search of a double.
          if (std::signbit(value) && value == 0) {
            number[0] = '-';
            number[1] = '0';
            end = number + 2;
          } else {
            end = std::to_chars(number, std::end(number), static_cast<long long>(value)).ptr;
          }
          break;
        }
        std::chars_format format = directive.conversion == 'f'   ? std::chars_format::fixed
                                   : directive.conversion == 'e' ? std::chars_format::scientific
                                                                 : std::chars_format::general;
        std::to_chars_result result =
            std::to_chars(number, std::end(number), value, format,
                          directive.precision < 0 ? 6 : directive.precision);
        if (result.ec != std::errc()) return false;
        end = result.ptr;
      }
    }
    AppendPadded(out, std::string_view(number, static_cast<std::size_t>(end - number)), directive);
  }
  return true;
}
}  // namespace

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out;
  va_list fast;
  va_copy(fast, args);
  bool done = FormatCommonDirectives(out, fmt, fast);
  va_end(fast);
  if (!done) out = FormatWithSnprintf(fmt, args);
  va_end(args);
  return out;
}

std::string FormatEditNumber(double value) {
  return Format("%.15g", value);
}

std::string RegisterByteText(int value) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  unsigned byte = static_cast<unsigned>(value) & 0xFFu;
  return std::string{' ', '0', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xFu]};
}

bool ParseEditNumber(std::string_view text, double& value) {
  text = Trim(text);
  std::size_t length = DecimalNumberLength(text);
  if (length == 0 || length != text.size()) return false;
  value = ToDouble(text);
  return true;
}

bool IsPrintableFigure(double value) {
  return std::isfinite(value) && std::fabs(value) < 1e12;
}

bool IsNumberBeingTyped(std::string_view text) {
  if (text.empty()) return true;
  char last = text.back();
  return last == '.' || last == 'e' || last == 'E' || last == '+' || last == '-';
}

bool ParseEditInt(std::string_view text, int& value) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  int parsed = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

double ParseLeadingDouble(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  std::size_t length = DecimalNumberLength(text);
  return length == 0 ? 0.0 : ToDouble(text.substr(0, length));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithNoCase(a, b);
}

}  // namespace megainit
