#include "platform/FileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/Format.h"
#include "platform/Descriptor.h"
#include "platform/SystemError.h"

namespace megainit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".megainit-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kTemporaryAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTemporaryRandom = 8;
// The longest middle part: an inode number in hexadecimal.
constexpr std::size_t kTemporaryLongest = 16;
// As many links as the system follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

void AtStage(FileWriteStage stage) {
  if (FileWriteHooksForTesting().atStage != nullptr) FileWriteHooksForTesting().atStage(stage);
}

std::string TemporaryName() {
  static std::mt19937_64 random{std::random_device{}()};
  std::string name(kTemporaryPrefix);
  for (std::size_t i = 0; i < kTemporaryRandom; ++i) {
    name += kTemporaryAlphabet[random() % kTemporaryAlphabet.size()];
  }
  name += kTemporarySuffix;
  return name;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Follows symbolic links to the file they end at, which need not exist.
bool ResolveLinks(fs::path path, fs::path& target, int& error) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        error = errno;
        return false;
      }
      target = path;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      target = path;
      return true;
    }
    std::string link(static_cast<std::size_t>(info.st_size) + 1, '\0');
    ssize_t got = ::readlink(path.c_str(), link.data(), link.size());
    if (got < 0) {
      error = errno;
      return false;
    }
    if (static_cast<std::size_t>(got) == link.size()) continue;  // changed meanwhile: again
    link.resize(static_cast<std::size_t>(got));
    fs::path next(link);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return false;
}

// A temporary's name holds its own inode number, so a file of that name whose number is
// not the one named is not one of ours, whatever it holds.
std::string InodeName(ino_t inode) {
  return Format("%.*s%jx%.*s", static_cast<int>(kTemporaryPrefix.size()), kTemporaryPrefix.data(),
                static_cast<std::uintmax_t>(inode), static_cast<int>(kTemporarySuffix.size()),
                kTemporarySuffix.data());
}

// Removes the temporaries of earlier writes into the directory that were killed between
// naming the temporary and renaming it: only files this program provably made (the name
// holds the file's inode number, it is this user's, a regular file with no other link)
// and abandoned (no running write holds its lock on it). Anything else is left alone.
void RemoveAbandonedTemporaries(int directory) {
  int listing = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    struct stat named {};
    if (!IsFileWriterTemporary(entry->d_name) ||
        ::fstatat(directory, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        InodeName(named.st_ino) != entry->d_name) {
      continue;
    }
    Descriptor fd(::openat(directory, entry->d_name,
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat held {};
    if (!fd.valid() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
        held.st_nlink != 1 || held.st_uid != ::geteuid() ||
        InodeName(held.st_ino) != entry->d_name || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    if (::fstatat(directory, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named)) {
      ::unlinkat(directory, entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

// The extended attributes to carry over to the new file; security.* (SELinux labels,
// capabilities) is the system's to set, not ours.
bool ReadAttributes(const fs::path& file, std::vector<std::pair<std::string, std::string>>& out) {
  ssize_t size = ::llistxattr(file.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP;
  std::string names(static_cast<std::size_t>(size), '\0');
  size = ::llistxattr(file.c_str(), names.data(), names.size());
  if (size < 0) return false;
  names.resize(static_cast<std::size_t>(size));
  for (std::size_t at = 0; at < names.size();) {
    std::string name(names.c_str() + at);
    at += name.size() + 1;
    if (name.empty() || name.starts_with("security.")) continue;
    ssize_t length = ::lgetxattr(file.c_str(), name.c_str(), nullptr, 0);
    if (length < 0) return false;
    std::string value(static_cast<std::size_t>(length), '\0');
    length = ::lgetxattr(file.c_str(), name.c_str(), value.data(), value.size());
    if (length < 0) return false;
    value.resize(static_cast<std::size_t>(length));
    out.emplace_back(std::move(name), std::move(value));
  }
  return true;
}

// Gives the temporary what the old file has; false when the process may not.
bool KeepIdentity(int fd, const fs::path& old, const struct stat& was) {
  std::vector<std::pair<std::string, std::string>> attributes;
  if (!ReadAttributes(old, attributes)) return false;
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != was.st_uid || now.st_gid != was.st_gid) &&
      ::fchown(fd, was.st_uid, was.st_gid) != 0) {
    return false;
  }
  for (const auto& [name, value] : attributes) {
    if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  // After the owner and the ACL: either may change the mode bits.
  if (::fchmod(fd, was.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0) return false;
  // The system drops what it does not let this process set (a set-group-ID bit).
  return now.st_uid == was.st_uid && now.st_gid == was.st_gid &&
         (now.st_mode & 07777) == (was.st_mode & 07777);
}

enum class Outcome { kDone, kFailed, kInPlace, kNamedInstead };

struct Temporary {
  Descriptor fd;
  std::string name;  // empty while it has none
};

// A temporary named from the start takes the name of its inode at once, so that a later
// write can tell it for one of ours should this write be killed.
void RenameToInodeName(int directory, Temporary& temporary) {
  struct stat info {};
  if (::fstat(temporary.fd.get(), &info) != 0) return;
  std::string name = InodeName(info.st_ino);
  if (::renameat2(directory, temporary.name.c_str(), directory, name.c_str(), RENAME_NOREPLACE) ==
      0) {
    temporary.name = std::move(name);
  }
}

Outcome CreateTemporary(int directory, bool exists, bool named, Temporary& temporary, int& error) {
  // In place of a file that exists, private until it has the old file's mode: the text
  // may be no one else's to read.
  const mode_t mode = exists ? 0600 : 0666;
  if (!named) {
    temporary.fd = Descriptor(::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (temporary.fd.valid()) {
      ::flock(temporary.fd.get(), LOCK_EX);  // held before the file has a name
      return Outcome::kDone;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Outcome::kNamedInstead;
  } else {
    errno = EEXIST;  // should every attempt find its name taken
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = TemporaryName();
      Descriptor fd(::openat(directory, name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (!fd.valid() && errno == EEXIST) continue;
      if (!fd.valid()) break;
      ::flock(fd.get(), LOCK_EX);
      // A cleaner of another write may have taken it for stale before the lock.
      struct stat held {};
      struct stat onDisk {};
      if (::fstat(fd.get(), &held) != 0 ||
          ::fstatat(directory, name.c_str(), &onDisk, AT_SYMLINK_NOFOLLOW) != 0 ||
          !SameFile(held, onDisk)) {
        errno = EEXIST;
        continue;
      }
      temporary.fd = std::move(fd);
      temporary.name = std::move(name);
      RenameToInodeName(directory, temporary);
      return Outcome::kDone;
    }
  }
  error = errno;
  // No new file may go into the directory, but the old one may still be written.
  if (exists && (error == EACCES || error == EPERM)) return Outcome::kInPlace;
  return Outcome::kFailed;
}

// Gives an unnamed temporary its name; where that cannot be done, the caller starts
// again with a named one.
Outcome NameTemporary(int directory, Temporary& temporary) {
  struct stat info {};
  if (::fstat(temporary.fd.get(), &info) != 0) return Outcome::kNamedInstead;
  std::string name = InodeName(info.st_ino);
  const std::string proc = "/proc/self/fd/" + std::to_string(temporary.fd.get());
  // Without the privilege AT_EMPTY_PATH needs, /proc names the descriptor.
  if (::linkat(temporary.fd.get(), "", directory, name.c_str(), AT_EMPTY_PATH) != 0 &&
      (errno == EEXIST ||
       ::linkat(AT_FDCWD, proc.c_str(), directory, name.c_str(), AT_SYMLINK_FOLLOW) != 0)) {
    return Outcome::kNamedInstead;  // the name is taken by a file that is not ours
  }
  temporary.name = std::move(name);
  return Outcome::kDone;
}

Outcome Replace(const fs::path& target, const struct stat* existing, std::string_view bytes,
                bool named, int& error) {
  const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string base = target.filename();
  Descriptor directory(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!directory.valid()) {
    error = errno;
    return Outcome::kFailed;
  }
  RemoveAbandonedTemporaries(directory.get());

  Temporary temporary;
  Outcome created = CreateTemporary(directory.get(), existing != nullptr, named, temporary, error);
  if (created != Outcome::kDone) return created;
  auto discard = [&](Outcome outcome) {
    if (!temporary.name.empty()) ::unlinkat(directory.get(), temporary.name.c_str(), 0);
    return outcome;
  };

  if (!WriteAll(temporary.fd.get(), bytes)) {
    error = errno;
    return discard(Outcome::kFailed);
  }
  if (existing != nullptr && !KeepIdentity(temporary.fd.get(), target, *existing)) {
    return discard(Outcome::kInPlace);
  }
  if (::fsync(temporary.fd.get()) != 0) {
    error = errno;
    return discard(Outcome::kFailed);
  }
  AtStage(FileWriteStage::kTemporaryComplete);
  if (temporary.name.empty()) {
    Outcome linked = NameTemporary(directory.get(), temporary);
    if (linked != Outcome::kDone) return linked;
  }
  AtStage(FileWriteStage::kTemporaryNamed);
  if (::renameat(directory.get(), temporary.name.c_str(), directory.get(), base.c_str()) != 0) {
    error = errno;
    return discard(Outcome::kFailed);
  }
  temporary.fd.Close();  // only now: the lock tells cleaners the name is in use
  // Make the rename itself durable; a failure here loses nothing already written.
  Descriptor sync(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (sync.valid()) ::fsync(sync.get());
  return Outcome::kDone;
}

bool WriteInPlace(const fs::path& target, std::string_view bytes, int& error) {
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  struct stat info {};
  if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
    error = errno;
    return false;
  }
  if (!S_ISREG(info.st_mode)) {  // a device or a FIFO takes the bytes as a stream
    if (WriteAll(fd.get(), bytes)) return true;
    error = errno;
    return false;
  }
  const auto size = static_cast<long long>(bytes.size());
  // Room first, so a full disk stops the write before any old byte is gone.
  if (size > info.st_size &&
      ::fallocate(fd.get(), 0, info.st_size, static_cast<off_t>(size - info.st_size)) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    error = errno;
    return false;
  }
  AtStage(FileWriteStage::kInPlace);
  if (!WriteAll(fd.get(), bytes, 0) || ::ftruncate(fd.get(), static_cast<off_t>(size)) != 0 ||
      ::fsync(fd.get()) != 0 || !fd.Close()) {
    error = errno;
    return false;
  }
  return true;
}

}  // namespace

FileWriteTestHooks& FileWriteHooksForTesting() {
  static FileWriteTestHooks hooks;
  return hooks;
}

bool IsFileWriterTemporary(std::string_view name) {
  if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size() ||
      name.size() > kTemporaryPrefix.size() + kTemporaryLongest + kTemporarySuffix.size() ||
      !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
    return false;
  }
  std::string_view middle = name.substr(
      kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
  return middle.find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes, std::string& error) {
  int e = ENOENT;
  fs::path target;
  if (!path.empty() && ResolveLinks(path, target, e)) {
    struct stat existing {};
    bool exists = ::stat(target.c_str(), &existing) == 0;
    Outcome outcome = Outcome::kFailed;
    if (!exists && errno != ENOENT) {
      e = errno;
    } else if (exists && S_ISDIR(existing.st_mode)) {
      e = EISDIR;
    } else if (exists && !S_ISREG(existing.st_mode)) {
      outcome = Outcome::kInPlace;
    } else if (exists && (existing.st_mode & 0222) == 0) {
      // Read-only stays read-only, also for a user whom the system would let write it.
      error = "the file is read-only";
      return false;
    } else if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      e = errno;
    } else if (exists && existing.st_nlink > 1) {
      outcome = Outcome::kInPlace;  // a new file would leave the other names the old text
    } else {
      const struct stat* old = exists ? &existing : nullptr;
      outcome = Replace(target, old, bytes, FileWriteHooksForTesting().namedTemporaries, e);
      if (outcome == Outcome::kNamedInstead) outcome = Replace(target, old, bytes, true, e);
    }
    if (outcome == Outcome::kDone) return true;
    if (outcome == Outcome::kInPlace && WriteInPlace(target, bytes, e)) return true;
  }
  error = SystemErrorText(e);
  return false;
}

}  // namespace megainit
