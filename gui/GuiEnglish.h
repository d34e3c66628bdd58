// The English texts of the window's own strings (core/Texts.h).
#pragma once

#include "core/Texts.h"

namespace megainit::gui {

inline constexpr TextPair kGuiEnglish[] = {
    {"界面语言", "Interface language"},
    {"界面语言将在下次启动时改为所选语言。",
     "The interface changes to the chosen language at the next start."},
    {"界面语言未能保存:", "The interface language could not be saved: "},
};

}  // namespace megainit::gui
