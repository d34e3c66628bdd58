// A file descriptor that is closed when it goes out of scope, and whole writes to one.
#pragma once

#include <string_view>
#include <utility>

namespace megainit {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.release();
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  // Closes now; false, with errno set, when close reports an error.
  bool Close();

 private:
  int fd_ = -1;
};

// Writes every byte, going on after interrupted and partial writes; false with errno
// set when the system refuses. At the file offset, or from offset on (pwrite, leaving the
// file offset alone) when it is not negative.
bool WriteAll(int fd, std::string_view bytes, long long offset = -1);

}  // namespace megainit
