/*
 * Opens the path once and asks everything else of that descriptor, so the type, the size and the
 * bytes belong to one file even if the name is given to another meanwhile. The size from fstat
 * only sets the first buffer; the end of the file is where read returns 0.
 */
#include "platform/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Format.h"
#include "platform/Descriptor.h"
#include "platform/SystemError.h"

namespace megainit {

FileReadState ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize,
                            std::string& bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    // Copied at once, since later calls may change errno.
    int e = errno;
    error = e == ENOENT ? "it does not exist" : SystemErrorText(e);
    return e == ENOENT ? FileReadState::kMissing : FileReadState::kUnreadable;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = SystemErrorText(errno);
    return FileReadState::kUnreadable;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "it is a directory";
    return FileReadState::kUnreadable;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "it is not a regular file";
    return FileReadState::kUnreadable;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
    error = Format("it is larger than %ju bytes", maxSize);
    return FileReadState::kUnreadable;
  }
  // A file whose size is given as 0, as for many under /proc, starts with an empty buffer and is
  // still read, through the growth in the loop.
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t have = 0;
  while (true) {
    if (have == bytes.size()) {
      // The file may have grown since fstat; read on, within the limit.
      if (bytes.size() > maxSize) {
        error = Format("it is larger than %ju bytes", maxSize);
        return FileReadState::kUnreadable;
      }
      bytes.resize(bytes.size() + 4096);
    }
    ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = SystemErrorText(errno);
      return FileReadState::kUnreadable;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  // Cuts off the unused room: 10 bytes fill a buffer of 10, which grows to 4106, read returns 0
  // and 10 remain.
  bytes.resize(have);
  return FileReadState::kRead;
}

}  // namespace megainit
