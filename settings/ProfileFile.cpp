#include "settings/ProfileFile.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/Format.h"

namespace megainit {
namespace {

namespace fs = std::filesystem;

// In English whatever the process locale, like every other message of the program.
std::string SystemError(int error) {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return c != locale_t{} ? ::strerror_l(error, c) : std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Reads a regular file whole. Opened without blocking, so a FIFO cannot hang the program.
ProfileFile::State ReadFile(const fs::path& path, std::string& bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    int e = errno;
    error = e == ENOENT ? "it does not exist" : SystemError(e);
    return e == ENOENT ? ProfileFile::State::kMissing : ProfileFile::State::kUnreadable;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = SystemError(errno);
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
      error = SystemError(errno);
      return ProfileFile::State::kUnreadable;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return ProfileFile::State::kRead;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A new, empty temporary file in the target's directory; -1 when none can be made.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target;
    temporary.replace_filename(Format(".%s.%ld.%u.tmp", target.filename().c_str(),
                                      static_cast<long>(::getpid()), counter.fetch_add(1)));
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, std::string& error) {
  // Through a symbolic link the file it points to is replaced, not the link.
  std::error_code ec;
  fs::path target = fs::is_symlink(path, ec) ? fs::weakly_canonical(path, ec) : path;
  if (ec) target = path;

  struct stat existing {};
  bool exists = ::stat(target.c_str(), &existing) == 0;
  // A read-only file stays as it is, also for a user whom the system would let replace it.
  if (exists && (existing.st_mode & 0222) == 0) {
    error = "the file is read-only";
    return false;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    error = SystemError(errno);
    return false;
  }

  fs::path temporary;
  Descriptor fd(CreateTemporary(target, temporary));
  if (fd.get() < 0) {
    error = SystemError(errno);
    return false;
  }
  bool ok = WriteAll(fd.get(), bytes);
  if (ok && exists) ok = ::fchmod(fd.get(), existing.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd.get()) == 0;
  int e = errno;
  if (ok) {
    ok = ::close(fd.release()) == 0;
    e = errno;
  }
  if (ok) {
    ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    e = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    error = SystemError(e);
    return false;
  }
  // Make the rename itself durable; a failure here loses nothing already written.
  Descriptor directory(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
  return true;
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)) {
  std::string bytes;
  state_ = ReadFile(path_, bytes, error_);
  if (state_ == State::kRead) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
      state_ = State::kUnreadable;
      error_ = "it is in UTF-16, which this program does not read";
      return;
    }
    document_ = IniDocument::Parse(bytes);
  }
}

bool ProfileFile::Commit(std::string* error) const {
  std::string why;
  bool ok = false;
  if (state_ == State::kUnreadable) {
    why = "the file was not replaced because it could not be read: " + error_;
  } else {
    ok = ReplaceFile(path_, document_.Serialize(), why);
  }
  if (!ok && error != nullptr) *error = why;
  return ok;
}

}  // namespace megainit
