// The language the program speaks: every text the user reads, in a page, a message, the
// command line's output or a comment of the generated source, is Chinese or English.
// Chinese is the program's own language (its texts are the keys of the catalogues in
// core/Texts.h); the window and the command line choose once, before they build anything.
#pragma once

#include <optional>
#include <string_view>

namespace megainit {

enum class Language { kChinese, kEnglish };

Language CurrentLanguage();
void SetLanguage(Language language);

// Sets a language for its lifetime and puts the one before it back (tests, an in-process
// command line).
class LanguageScope {
 public:
  explicit LanguageScope(Language language) : before_(CurrentLanguage()) { SetLanguage(language); }
  ~LanguageScope() { SetLanguage(before_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Language before_;
};

// "zh" and "en", as the command lines and the user's settings spell them.
std::optional<Language> ParseLanguage(std::string_view code);
std::string_view LanguageCode(Language language);

// The language of a POSIX locale name (LC_ALL, LC_MESSAGES, LANG): Chinese for "zh..." and
// for none, "C" or "POSIX"; English for any other.
Language LanguageOfLocale(std::string_view locale);

}  // namespace megainit
