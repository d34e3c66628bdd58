// Lists of texts as the pages' lists hold them, and tables of them built once in each
// language: pages fill the same item lists every time they are made or switch a mode,
// and those texts depend on the language alone.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Language.h"

namespace megainit {

// The texts as a list, each built once (a braced list of strings builds each twice).
inline std::vector<std::string> TextList(std::initializer_list<const char*> texts) {
  std::vector<std::string> list;
  list.reserve(texts.size());
  for (const char* text : texts) list.emplace_back(text);
  return list;
}

// What Build() returns in the current language, built on the first call in it. Build is a
// function without arguments; each one has tables of its own. The tables live as long as
// the process and are never destroyed: freeing them string by string at exit would cost
// the command line more than building them.
template <auto Build>
const auto& BuiltInEachLanguage() {
  using Table = decltype(Build());
  if (CurrentLanguage() == Language::kEnglish) {
    static const Table* const english = new Table(Build());
    return *english;
  }
  static const Table* const chinese = new Table(Build());
  return *chinese;
}

}  // namespace megainit
