// The interrupt handler lines of the ICC text, as both the renumbering and the GCC
// rewrite find them.
#pragma once

#include <string>

namespace megainit {

inline constexpr const char* kPragma = "#pragma interrupt_handler";

// Where the vector number of the pragma line starting at `pragma` stands: the digits
// between the first ":" found from 30 characters on and the following CR LF.
struct VectorNumberSpan {
  std::size_t begin = std::string::npos;  // first digit
  std::size_t end = std::string::npos;    // the "\r\n" after the digits
  int number = 0;
  bool valid() const { return begin != std::string::npos; }
};

// skip: where the search for ":" starts, counted from pragma (30 as the pragma line
// stands; 28 for a line whose rewrite puts "//" in front of it).
VectorNumberSpan FindVectorNumber(const std::string& text, std::size_t pragma,
                                  std::size_t skip = 30);

}  // namespace megainit
