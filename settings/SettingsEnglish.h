// The English texts of the file dialog's model (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kSettingsEnglish[] = {
    {"墨禾友情提示: (^_^)  可以双击下面选项快速打开文件",
     "Mohe's hint: (^_^)  double-click an entry below to open the file at once"},
    {"墨禾设置文件 (*.avr)|*.avr||", "Mohe settings files (*.avr)|*.avr||"},
};

}  // namespace megainit
