/*
 * Takes the text from a "C" locale created on the first call and then kept, falling back to
 * strerror when newlocale fails.
 */
#include "platform/SystemError.h"

#include <locale.h>
#include <string.h>

#include <cstring>

namespace megainit {

std::string SystemErrorText(int error) {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return c != locale_t{} ? ::strerror_l(error, c) : std::strerror(error);
}

}  // namespace megainit
