#pragma once

#include <string>
#include <string_view>

namespace megainit {

// An interrupt handler the generated source offers for the user's code, as one piece
// (followed by kPieceEnd): the comment line (none when empty), the ICC handler pragma with
// its ATmega32 vector number, and the function around body, which is whole lines.
std::string InterruptStub(std::string_view comment, std::string_view name, int vector,
                          std::string_view body);

}  // namespace megainit
