// Makes the edits of one file (read it, change it, write it back) by this program take
// turns, in every process: each waits until the one before has written its file, so no
// edit is lost. Readers take no lock and are never held up.
//
// The lock is advisory (flock) and held on the file itself, or, while the file does not
// exist yet, on its directory. A save replaces the file by a new one, so after the wait
// the lock is taken again when the name no longer leads to the file locked. Within one
// process a second lock of a file already locked is taken at once (a command that
// locks the file for its whole edit calls the settings writer, which locks it too).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <utility>

#include "platform/Descriptor.h"

namespace megainit {

class FileEditLock {
 public:
  // Waits for the lock. Where none can be taken (the file cannot be read, so the edit
  // writes nothing; a directory that cannot be read), the edit goes on without one.
  explicit FileEditLock(const std::filesystem::path& path);
  ~FileEditLock();
  FileEditLock(const FileEditLock&) = delete;
  FileEditLock& operator=(const FileEditLock&) = delete;

 private:
  Descriptor fd_;  // what this object locked; invalid when the lock was this process's already
  std::pair<dev_t, ino_t> key_{};
  bool held_ = false;
};

}  // namespace megainit
