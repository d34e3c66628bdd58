// An output stream buffer over a file descriptor that keeps the system's reason when a
// write fails, so a failed write to standard output can say why (a full disk, a closed
// descriptor), which std::cout cannot.
#pragma once

#include <array>
#include <streambuf>

namespace megainit {

class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // The errno of the first failed write; 0 while every write succeeded.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Flush();

  int fd_;
  int error_ = 0;
  std::array<char, 8192> buffer_;
};

}  // namespace megainit
