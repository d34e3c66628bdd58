/*
 * Keeps one process-wide language, which text lookups read at each call, and maps languages to and
 * from codes and locale names.
 */
#include "core/Language.h"

namespace megainit {
namespace {

Language current = Language::kChinese;

}  // namespace

Language CurrentLanguage() {
  return current;
}

void SetLanguage(Language language) {
  current = language;
}

// Exact match only: "EN" or "en_US" gives nullopt, leaving the fallback to the caller.
std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "zh") return Language::kChinese;
  if (code == "en") return Language::kEnglish;
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "zh";
}

Language LanguageOfLocale(std::string_view locale) {
  // "zh_CN.UTF-8", "zh_TW", "zh": the language is what comes before '_', '.' or '@'.
  std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  // "C.UTF-8" is cut to "C" and gives Chinese; "en_US" is cut to "en" and falls through to
  // English.
  if (name.empty() || name == "C" || name == "POSIX" || name == "zh") return Language::kChinese;
  return Language::kEnglish;
}

}  // namespace megainit
