// The English texts of the control model's own messages (core/Texts.h).
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kCoreEnglish[] = {
    {"超出范围", "out of range"},
    {"请输入一个数字。", "Please enter a number."},
};

// The core's texts in the current language: CoreTr(kOutOfRangeText).
inline constexpr Translator<kCoreEnglish> CoreTr;

}  // namespace megainit
