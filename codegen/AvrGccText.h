// What both avr-gcc dialects (the window's GCC text and the isr dialect) do alike to
// the ICC text around their own handler heads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Device.h"

namespace megainit {

// The length of the ICC text's head that both drop: its include lines and four line ends.
std::size_t IccHeadLength(const Device& device);

// "SEI()" and "CLI()" lowered, "void main(void)" made "int main(void)" with " return 0;"
// before the last brace, the first blank of every line that begins with one made a TAB,
// and addedMacros put after the first line at or after `from` that holds "uint".
void FinishAvrGccText(std::string& text, std::size_t from, std::string_view addedMacros);

}  // namespace megainit
