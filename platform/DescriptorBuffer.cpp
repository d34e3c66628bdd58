/*
 * Buffers stream output for a file descriptor that it does not close, and sends it on through
 * WriteAll. The first failure is kept in error_, after which Flush refuses and nothing more
 * reaches the descriptor.
 */
#include "platform/DescriptorBuffer.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/Descriptor.h"

namespace megainit {

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
  Flush();
}

bool DescriptorBuffer::Flush() {
  std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Only the pointers are reset, so pending still views the bytes. Doing it before the checks
  // empties the buffer on failure too, and those bytes are dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (error_ != 0) return false;
  if (!WriteAll(fd_, pending)) {
    error_ = errno;
    return false;
  }
  return true;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!Flush()) return traits_type::eof();
  // Called with eof there is no character to store, and the flush alone counts as success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  // Text that exactly fills the remaining space is still buffered.
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  // Too big for what is left: what is buffered, then the text itself.
  if (!Flush()) return 0;
  if (!WriteAll(fd_, std::string_view(s, size))) {
    error_ = errno;
    return 0;
  }
  return n;
}

int DescriptorBuffer::sync() {
  return Flush() ? 0 : -1;
}

}  // namespace megainit
