#include "codegen/PragmaLines.h"

#include <charconv>

namespace megainit {

VectorNumberSpan FindVectorNumber(const std::string& text, std::size_t pragma, std::size_t skip) {
  VectorNumberSpan span;
  std::size_t colon = text.find(':', pragma + skip);
  if (colon == std::string::npos) return span;
  std::size_t end = text.find("\r\n", colon);
  if (end == std::string::npos) return span;
  int number = 0;
  auto result = std::from_chars(text.data() + colon + 1, text.data() + end, number);
  // The number must fill everything up to the CR LF: ":12" passes, ":12 " does not.
  if (result.ec != std::errc() || result.ptr != text.data() + end) return span;
  span.begin = colon + 1;
  span.end = end;
  span.number = number;
  return span;
}

}  // namespace megainit
