#include "settings/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Format.h"
#include "settings/Descriptor.h"
#include "settings/FileWriter.h"
#include "settings/SystemError.h"

namespace megainit {
namespace {

namespace fs = std::filesystem;

// Reads a regular file whole. Opened without blocking, so a FIFO cannot hang the program.
ProfileFile::State ReadFile(const fs::path& path, std::string& bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    int e = errno;
    error = e == ENOENT ? "it does not exist" : SystemErrorText(e);
    return e == ENOENT ? ProfileFile::State::kMissing : ProfileFile::State::kUnreadable;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = SystemErrorText(errno);
    return ProfileFile::State::kUnreadable;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "it is a directory";
    return ProfileFile::State::kUnreadable;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "it is not a regular file";
    return ProfileFile::State::kUnreadable;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > ProfileFile::kMaxSize) {
    error = Format("it is larger than %ju bytes", ProfileFile::kMaxSize);
    return ProfileFile::State::kUnreadable;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t have = 0;
  while (true) {
    if (have == bytes.size()) {
      // The file may have grown since fstat; read on, within the limit.
      if (bytes.size() > ProfileFile::kMaxSize) {
        error = Format("it is larger than %ju bytes", ProfileFile::kMaxSize);
        return ProfileFile::State::kUnreadable;
      }
      bytes.resize(bytes.size() + 4096);
    }
    ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = SystemErrorText(errno);
      return ProfileFile::State::kUnreadable;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return ProfileFile::State::kRead;
}

// The wide encoding a byte-order mark names, or nullptr. UTF-32's little-endian mark
// begins with UTF-16's, so it is tried first.
const char* WideEncoding(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
  if (bytes.starts_with("\xFF\xFE"sv) || bytes.starts_with("\xFE\xFF"sv)) return "UTF-16";
  return nullptr;
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path, Purpose purpose) : path_(std::move(path)) {
  if (purpose == Purpose::kEdit) lock_ = std::make_unique<FileEditLock>(path_);
  std::string bytes;
  state_ = ReadFile(path_, bytes, error_);
  if (state_ != State::kRead) return;
  if (const char* wide = WideEncoding(bytes)) {
    state_ = State::kUnreadable;
    error_ = Format("it is in %s, which this program does not read", wide);
    return;
  }
  document_ = IniDocument::Parse(bytes);
}

bool ProfileFile::Commit(std::string* error) const {
  std::string why;
  bool ok = false;
  if (state_ == State::kUnreadable) {
    why = "the file was not replaced because it could not be read: " + error_;
  } else if (std::size_t size = document_.SerializedSize(); size > kMaxSize) {
    why = Format(
        "it would be %zu bytes, more than the %ju a settings file may have, and could not be "
        "read back",
        size, kMaxSize);
  } else {
    ok = WriteWholeFile(path_, document_.Serialize(), why);
  }
  if (!ok && error != nullptr) *error = why;
  return ok;
}

}  // namespace megainit
