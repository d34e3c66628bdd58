// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kTimer8English[] = {
    {" //此模式下勿改写%s,否则会改变周期\r\n",
     " //do not write %s in this mode: it would change the period\r\n"},
};

}  // namespace megainit
