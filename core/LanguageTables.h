// Tables of texts built once in each language: pages fill the same item lists every time
// they are made or switch a mode, and those texts depend on the language alone.
#pragma once

#include "core/Language.h"

namespace megainit {

// What Build() returns in the current language, built on the first call in it. Build is a
// function without arguments; each one has tables of its own.
template <auto Build>
const auto& BuiltInEachLanguage() {
  if (CurrentLanguage() == Language::kEnglish) {
    static const auto english = Build();
    return english;
  }
  static const auto chinese = Build();
  return chinese;
}

}  // namespace megainit
