// Writing a whole file: never half written, never a different file afterwards (owner,
// mode, attributes, links), any name the directory takes, no temporaries left behind.
#include "platform/FileWriter.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Descriptor.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace megainit {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::StatusOfChild;
using test::TempDir;
using test::WriteBytes;

constexpr uid_t kNobody = 65534;

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

std::string Write(const fs::path& path, const std::string& bytes) {
  std::string error;
  return WriteWholeFile(path, bytes, error) ? "ok" : error;
}

// Restores the hooks whatever a test set.
class FileWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { FileWriteHooksForTesting() = FileWriteTestHooks{}; }
  TempDir dir;
};

TEST_F(FileWriterTest, ReplacingKeepsOwnerGroupModeAndAttributes) {
  fs::path file = dir / "a.avr";
  WriteBytes(file, "old");
  ::chmod(file.c_str(), 02640);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(file.c_str(), 1234, 2345), 0);
  }
  const bool attributes = ::setxattr(file.c_str(), "user.note", "kept", 4, 0) == 0;
  const struct stat before = StatOf(file);

  ASSERT_EQ(Write(file, "new"), "ok");
  const struct stat after = StatOf(file);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode & 07777, 02640u);
  if (attributes) {
    char value[8] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
  }
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.avr"});
}

// Where a new file could not be made the same as the old one, the old one is written.
TEST_F(FileWriterTest, WritesInPlaceWhereANewFileWouldDiffer) {
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* name;
    bool needsRoot;
    std::function<void(const fs::path&)> setUp;
  } cases[] = {
      {"hard link", false,
       [&](const fs::path& file) { fs::create_hard_link(file, dir / "other name.avr"); }},
      // Run as nobody: the file is root's, so its owner cannot be kept.
      {"owner", true,
       [&](const fs::path& file) {
         ::chmod(file.c_str(), 0666);
         ::chmod(dir.path().c_str(), 0777);
       }},
      // Run as nobody: no new file may go into the directory.
      {"directory", true,
       [&](const fs::path& file) {
         ::chmod(file.c_str(), 0666);
         ::chmod(dir.path().c_str(), 0755);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !root) continue;
    fs::path file = dir / "a.avr";
    WriteBytes(file, "the old content, longer than the new");
    c.setUp(file);
    const struct stat before = StatOf(file);
    int status = StatusOfChild([&] {
      if (c.needsRoot &&
          (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(2);
      }
      ::_exit(Write(file, "new") == "ok" ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const struct stat after = StatOf(file);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (after.st_nlink > 1) {
      EXPECT_EQ(ReadBytes(dir / "other name.avr"), "new");
    }
    ::chmod(dir.path().c_str(), 0755);
    fs::remove_all(dir.path());
    fs::create_directory(dir.path());
  }
}

TEST_F(FileWriterTest, ThroughLinksTheFileAtTheEndIsWritten) {
  fs::create_directory(dir / "sub");
  WriteBytes(dir / "sub/real.avr", "old");
  fs::create_symlink("sub/real.avr", dir / "link.avr");
  fs::create_symlink("../link.avr", dir / "sub/chain.avr");  // relative to its own directory
  fs::create_symlink("sub/not yet.avr", dir / "dangling.avr");

  ASSERT_EQ(Write(dir / "sub/chain.avr", "through two links"), "ok");
  EXPECT_EQ(ReadBytes(dir / "sub/real.avr"), "through two links");
  ASSERT_EQ(Write(dir / "dangling.avr", "made"), "ok");
  EXPECT_EQ(ReadBytes(dir / "sub/not yet.avr"), "made");
  for (const char* link : {"link.avr", "sub/chain.avr", "dangling.avr"}) {
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  }

  fs::create_symlink("loop.avr", dir / "loop.avr");
  EXPECT_EQ(Write(dir / "loop.avr", "x"), "Too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(dir / "loop.avr"));
}

TEST_F(FileWriterTest, RefusesDirectoriesReadOnlyFilesAndMissingDirectories) {
  WriteBytes(dir / "ro.avr", "kept");
  ::chmod((dir / "ro.avr").c_str(), 0444);
  fs::create_symlink(dir.path(), dir / "to dir");
  struct Case {
    fs::path path;
    const char* error;
  } cases[] = {
      {dir.path(), "Is a directory"},
      {dir / "to dir", "Is a directory"},
      {dir / "ro.avr", "the file is read-only"},
      {dir / "none/x.avr", "No such file or directory"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) EXPECT_EQ(Write(c.path, "x"), c.error) << c.path;
  EXPECT_EQ(ReadBytes(dir / "ro.avr"), "kept");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"ro.avr", "to dir"}));
}

// A FIFO or a device is written to, never replaced by a file (which, for root, could
// replace /dev/null). Both are made in the test's own directory, so a fault can only
// ever replace those.
TEST_F(FileWriterTest, FifosAndDevicesAreWrittenToAsTheyAre) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", dir / "to fifo");
  int reader = ::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(Write(dir / "fifo", "direct, "), "ok");
  EXPECT_EQ(Write(dir / "to fifo", "through a link"), "ok");
  char got[64] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 22);
  EXPECT_STREQ(got, "direct, through a link");
  ::close(reader);
  EXPECT_TRUE(S_ISFIFO(StatOf(dir / "fifo").st_mode));

  // The null device, where the process may make one (root, a file system with devices).
  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    EXPECT_EQ(Write(dir / "null", "source"), "ok");
    EXPECT_TRUE(S_ISCHR(StatOf(dir / "null").st_mode));
  }
}

TEST_F(FileWriterTest, NamesAsLongAsTheDirectoryTakesWork) {
  // 83 three-byte characters and ".avr": 253 bytes of the 255 a name may have.
  std::string name;
  for (int i = 0; i < 83; ++i) name += "配";
  name += ".avr";
  for (bool named : {false, true}) {
    FileWriteHooksForTesting().namedTemporaries = named;
    ASSERT_EQ(Write(dir / name, "first"), "ok") << named;
    ASSERT_EQ(Write(dir / name, "second"), "ok") << named;
    EXPECT_EQ(ReadBytes(dir / name), "second");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{name});
  }
}

// What a look into the directory finds while the new content is being made ready.
std::vector<std::string> gSeen;
fs::path gDir;
void LookIntoTheDirectory(FileWriteStage stage) {
  if (stage == FileWriteStage::kTemporaryComplete) gSeen = Names(gDir);
}

TEST_F(FileWriterTest, TheTemporaryHasNoNameWhileItIsWritten) {
  gDir = dir.path();
  WriteBytes(dir / "a.avr", "old");
  FileWriteHooksForTesting().atStage = LookIntoTheDirectory;
  ASSERT_EQ(Write(dir / "a.avr", "new"), "ok");
  EXPECT_EQ(gSeen, std::vector<std::string>{"a.avr"});

  // Where the system has no unnamed files, the name is short and of fixed length.
  FileWriteHooksForTesting().namedTemporaries = true;
  ASSERT_EQ(Write(dir / "a.avr", "newer"), "ok");
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[1], "a.avr");
  EXPECT_TRUE(IsFileWriterTemporary(gSeen[0])) << gSeen[0];
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.avr"});
}

void KillAt(FileWriteStage stage, FileWriteStage at) {
  if (stage == at) ::raise(SIGKILL);
}
template <FileWriteStage kAt>
void Kill(FileWriteStage stage) {
  KillAt(stage, kAt);
}

// Killed at any point, the old file is whole; a temporary a kill left named is removed
// by the next write into the directory.
TEST_F(FileWriterTest, AKilledWriteLeavesTheOldFileAndTheNextWriteClearsUp) {
  struct Case {
    bool named;
    void (*hook)(FileWriteStage);
    std::size_t leftBehind;
  } cases[] = {
      {false, Kill<FileWriteStage::kTemporaryComplete>, 0},
      {false, Kill<FileWriteStage::kTemporaryNamed>, 1},
      {true, Kill<FileWriteStage::kTemporaryComplete>, 1},
      {true, Kill<FileWriteStage::kTemporaryNamed>, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "named " << c.named << ", left " << c.leftBehind);
    WriteBytes(dir / "a.avr", "old");
    int status = StatusOfChild([&] {
      FileWriteHooksForTesting() = FileWriteTestHooks{c.hook, c.named};
      Write(dir / "a.avr", "new");
    });
    ASSERT_TRUE(test::KilledBy(status, SIGKILL)) << status;
    EXPECT_EQ(ReadBytes(dir / "a.avr"), "old");
    std::vector<std::string> names = Names(dir.path());
    EXPECT_EQ(names.size(), 1 + c.leftBehind);
    EXPECT_EQ(std::count_if(names.begin(), names.end(), IsFileWriterTemporary), c.leftBehind);
  }
  ASSERT_EQ(Write(dir / "b.avr", "new"), "ok");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a.avr", "b.avr"}));
}

// The name of a file as a temporary of this program would have it: its inode number.
std::string InodeNamed(const fs::path& dir, const std::string& made) {
  char name[64];
  std::snprintf(name, sizeof name, ".megainit-%jx.tmp",
                static_cast<std::uintmax_t>(StatOf(dir / made).st_ino));
  fs::rename(dir / made, dir / name);
  return name;
}

// Only what the program provably made and abandoned is removed: a user's files of any
// name it ever used stay, and so does a temporary a running write holds.
TEST_F(FileWriterTest, TheUsersFilesAreNeverRemoved) {
  const std::vector<std::string> users = {".megainit-0123abcz.tmp", ".megainit-1.tmp",
                                          ".b.avr.4242.0.tmp", ".b.avr.tmp"};
  for (const std::string& name : users) WriteBytes(dir / name, "the user's");
  WriteBytes(dir / "linked", "a temporary's name, but another link");
  const std::string linked = InodeNamed(dir.path(), "linked");
  ASSERT_EQ(::link((dir / linked).c_str(), (dir / "other link").c_str()), 0);
  WriteBytes(dir / "held", "held by a write still running");
  const std::string held = InodeNamed(dir.path(), "held");
  Descriptor lock(::open((dir / held).c_str(), O_RDONLY));
  ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
  WriteBytes(dir / "abandoned", "left by a killed write");
  const std::string abandoned = InodeNamed(dir.path(), "abandoned");

  ASSERT_EQ(Write(dir / "b.avr", "new"), "ok");
  std::vector<std::string> expected = users;
  expected.insert(expected.end(), {linked, held, "b.avr", "other link"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.path()), expected);
  for (const std::string& name : users) EXPECT_EQ(ReadBytes(dir / name), "the user's");
}

TEST_F(FileWriterTest, TemporaryNamesHaveOneForm) {
  for (const char* name :
       {".megainit-0123abcz.tmp", ".megainit-1.tmp", ".megainit-ffffffffffffffff.tmp"}) {
    EXPECT_TRUE(IsFileWriterTemporary(name)) << name;
  }
  for (const char* name :
       {".megainit-.tmp", ".megainit-0123ABCZ.tmp", "megainit-0123abcz.tmp",
        ".megainit-0123abcz.tmpx", ".a.avr.123.0.tmp", ".megainit-10000000000000000.tmp"}) {
    EXPECT_FALSE(IsFileWriterTemporary(name)) << name;
  }
}

}  // namespace
}  // namespace megainit
