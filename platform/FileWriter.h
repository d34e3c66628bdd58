// Writing a whole file the way careful editors do it.
//
// - The new content goes to a temporary file in the file's directory, is synced and then
//   renamed over the old file, so a reader, a crash or a kill sees the old file or the
//   new one, never half of one. The temporary has no name while it is written where the
//   system allows it (O_TMPFILE); just before the rename it gets a short name that holds
//   its inode number, ".megainit-<inode in hex>.tmp" (elsewhere: a random name at once,
//   then that one), so any file name that fits the directory works. Only such a
//   temporary, left by a killed write, is removed by the next write there: this user's,
//   its name naming its own inode, with no other link and no running write holding it.
//   Nothing else is ever removed.
// - The replaced file keeps its owner, group, mode and extended attributes (ACLs).
//   Where the process may not give them to a new file, or the file has other hard
//   links, or its directory takes no new file, the file is written in place instead:
//   the content is complete in memory first, and room for it is reserved before the
//   old bytes are overwritten.
// - A path through symbolic links writes the file at the end of them, also when it does
//   not exist yet; a device or FIFO is written to as it is.
// - A directory, and an existing file without any write permission bit, are refused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace megainit {

// False, with the reason in error, when the file could not be written; the old file is
// then as it was.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Points in a write where a test can look at the directory or stop the process.
enum class FileWriteStage {
  kTemporaryComplete,  // the new content is in the synced temporary, not yet named
  kTemporaryNamed,     // the temporary has its name; the rename comes next
  kInPlace,            // the old file is about to be overwritten where it stands
};

struct FileWriteTestHooks {
  void (*atStage)(FileWriteStage) = nullptr;
  bool namedTemporaries = false;  // as where the system has no unnamed temporary files
};
FileWriteTestHooks& FileWriteHooksForTesting();

// Whether a name has the form of the temporaries this program writes (which does not make
// a file of that name one of them).
bool IsFileWriterTemporary(std::string_view name);

}  // namespace megainit
