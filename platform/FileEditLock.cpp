#include "platform/FileEditLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace megainit {
namespace {

namespace fs = std::filesystem;

using Key = std::pair<dev_t, ino_t>;

// The files and directories this process holds locked, with how many locks hold each:
// flock would make a second descriptor of the same file wait for the first forever.
std::mutex gHeldMutex;
std::map<Key, int> gHeld;

bool TakeAgain(const Key& key) {
  std::lock_guard guard(gHeldMutex);
  auto it = gHeld.find(key);
  if (it == gHeld.end()) return false;
  ++it->second;
  return true;
}

int OpenForLock(const fs::path& path, bool& onFile) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  onFile = fd >= 0;
  if (fd >= 0 || errno != ENOENT) return fd;
  const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  return ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether the name still leads where the lock is: to the file locked, or, for the
// directory's lock, to no file.
bool StillTheSame(const fs::path& path, bool onFile, const struct stat& locked) {
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0) return !onFile && errno == ENOENT;
  return onFile && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino;
}

}  // namespace

FileEditLock::FileEditLock(const fs::path& path) {
  while (true) {
    bool onFile = false;
    Descriptor fd(OpenForLock(path, onFile));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) return;
    if (onFile && !S_ISREG(info.st_mode)) return;  // devices and FIFOs are not edited
    const Key key{info.st_dev, info.st_ino};
    if (TakeAgain(key)) {
      key_ = key;
      held_ = true;
      return;
    }
    int locked = 0;
    do {
      locked = ::flock(fd.get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) return;  // the file system keeps no locks
    if (!StillTheSame(path, onFile, info)) continue;
    std::lock_guard guard(gHeldMutex);
    gHeld[key] = 1;
    key_ = key;
    held_ = true;
    fd_ = std::move(fd);
    return;
  }
}

FileEditLock::~FileEditLock() {
  if (!held_) return;
  std::lock_guard guard(gHeldMutex);
  if (--gHeld[key_] == 0) gHeld.erase(key_);
  // fd_, when this object took the lock, closes after this and so lets the next edit go.
}

}  // namespace megainit
