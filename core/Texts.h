// The texts the user reads, in both languages. The Chinese text is its own key: a folder
// keeps a catalogue of {Chinese, English} pairs (`<Folder>English.h`) and writes its texts
// as `Tr("中文")` with a `Translator` of that catalogue, so the Chinese output is the
// literal itself, byte for byte. The key is looked up when the code compiles: a Chinese
// text with no pair in the catalogue does not build, and neither does a catalogue whose
// English holds a Chinese character or other printf conversions than its Chinese.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/Language.h"

namespace megainit {

struct TextPair {
  const char* chinese;
  const char* english;
};

namespace texts {

// The code point of the UTF-8 sequence at text[i], and where the next one starts.
constexpr char32_t DecodeAt(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return code;
}

// Han characters, CJK punctuation and the full-width forms ("，" "：" "（").
constexpr bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

constexpr bool HasCjk(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (IsCjk(DecodeAt(text, i))) return true;
  }
  return false;
}

// The printf conversions of a text, each as its letter, "%%" left out: the English text
// of a format is handed the Chinese one's arguments.
constexpr bool SameConversions(std::string_view a, std::string_view b) {
  constexpr std::string_view kLetters = "diouxXeEfFgGaAcspn";
  // flags, width, precision, length, then the letter; anything else ("%1" of a Qt
  // text) is no conversion.
  const auto next = [&](std::string_view text, std::size_t& i) -> char {
    const auto skip = [&](std::size_t& k, std::string_view set) {
      while (k < text.size() && set.find(text[k]) != std::string_view::npos) ++k;
    };
    while (i < text.size()) {
      if (text[i++] != '%') continue;
      if (i < text.size() && text[i] == '%') {
        ++i;
        continue;
      }
      std::size_t k = i;
      skip(k, "-+ #0");
      skip(k, "0123456789*");
      if (k < text.size() && text[k] == '.') {
        ++k;
        skip(k, "0123456789*");
      }
      skip(k, "hlLqjzt");
      if (k < text.size() && kLetters.find(text[k]) != std::string_view::npos) {
        i = k + 1;
        return text[k];
      }
    }
    return '\0';
  };
  std::size_t i = 0, j = 0;
  for (;;) {
    char x = next(a, i), y = next(b, j);
    if (x != y) return false;
    if (x == '\0') return true;
  }
}

// Two texts alike, compared only up to their first difference (a catalogue's keys are
// compared pairwise, within the compilers' limits on constant evaluation).
constexpr bool SameText(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}

// Why a catalogue is refused, or nullptr: the first fault of its first faulty entry.
constexpr const char* CatalogueFault(std::span<const TextPair> catalogue) {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    std::string_view english = catalogue[i].english;
    if (english.empty() && *catalogue[i].chinese != '\0') return "an entry has no English text";
    if (HasCjk(english)) return "an English text holds a Chinese character";
    if (!SameConversions(catalogue[i].chinese, english)) {
      return "an English text has other printf conversions than its Chinese";
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (SameText(catalogue[k].chinese, catalogue[i].chinese)) {
        return "a Chinese text is in the catalogue twice";
      }
    }
  }
  return nullptr;
}

constexpr bool Has(std::span<const TextPair> catalogue, std::string_view chinese) {
  for (const TextPair& pair : catalogue) {
    if (pair.chinese == chinese) return true;
  }
  return false;
}

consteval std::size_t IndexOf(std::span<const TextPair> catalogue, std::string_view chinese) {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (catalogue[i].chinese == chinese) return i;
  }
  // Not a constant expression: the call does not compile.
  throw "this Chinese text has no English text in the folder's catalogue";
}

}  // namespace texts

// A Chinese text of Catalogue, found when the code compiles.
template <const auto& Catalogue>
struct TextKey {
  consteval TextKey(const char* chinese) : index(texts::IndexOf(Catalogue, chinese)) {}
  std::size_t index;
};

// Tr("中文"): the text in the current language.
template <const auto& Catalogue>
struct Translator {
  static_assert(texts::CatalogueFault(Catalogue) == nullptr, "a faulty text catalogue");
  const char* operator()(TextKey<Catalogue> key) const {
    const TextPair& pair = Catalogue[key.index];
    return CurrentLanguage() == Language::kEnglish ? pair.english : pair.chinese;
  }
  // Both languages, for reading what an earlier run may have written in either.
  const TextPair& Pair(TextKey<Catalogue> key) const { return Catalogue[key.index]; }
};

// For texts kept in tables, looked up when the program runs (a test holds each table's
// texts against its catalogue): the text in the current language, the text itself when
// the catalogue lacks it.
inline const char* TextIn(std::span<const TextPair> catalogue, const char* chinese) {
  if (CurrentLanguage() == Language::kChinese) return chinese;
  for (const TextPair& pair : catalogue) {
    if (std::string_view(pair.chinese) == chinese) return pair.english;
  }
  return chinese;
}

// The Chinese text of a text in either language, nullptr when it is neither.
inline const char* ChineseOf(std::span<const TextPair> catalogue, std::string_view text) {
  for (const TextPair& pair : catalogue) {
    if (text == pair.chinese || text == pair.english) return pair.chinese;
  }
  return nullptr;
}

}  // namespace megainit
