/*
 * Converts whole strings between UTF-8 and GBK through iconv. The public functions all go through
 * Convert, which gathers its output aside and hands it over only on success; IsUtf8 converts UTF-8
 * to itself and keeps just the verdict.
 */
#include "core/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace megainit {
namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<char> buffer(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  std::string result;
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    result.append(buffer.data(), buffer.size() - dstLeft);
    // E2BIG only means the buffer is full: its bytes are already appended, and src has advanced
    // for the next round.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  if (ok) out = std::move(result);
  return ok;
}

}  // namespace

bool Utf8ToGbk(const std::string& utf8, std::string& out) {
  return Convert("GBK", "UTF-8", utf8, out);
}

bool GbkToUtf8(const std::string& gbk, std::string& out) {
  return Convert("UTF-8", "GBK", gbk, out);
}

bool IsUtf8(const std::string& bytes) {
  std::string copy;
  return Convert("UTF-8", "UTF-8", bytes, copy);
}

}  // namespace megainit
