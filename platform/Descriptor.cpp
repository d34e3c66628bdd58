/*
 * Closes descriptors and writes whole byte ranges, reporting failures through errno.
 */
#include "platform/Descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace megainit {

bool Descriptor::Close() {
  if (fd_ < 0) return true;
  // The member is cleared before the result is known, so a failed close is not repeated on a
  // number the system may have reused.
  return ::close(std::exchange(fd_, -1)) == 0;
}

bool WriteAll(int fd, std::string_view bytes, long long offset) {
  while (!bytes.empty()) {
    ssize_t put = offset < 0 ? ::write(fd, bytes.data(), bytes.size())
                             : ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    // Without this a write that makes no progress would loop forever; it sets no errno, so EIO is
    // supplied.
    if (put == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    if (offset >= 0) offset += put;
  }
  return true;
}

}  // namespace megainit
