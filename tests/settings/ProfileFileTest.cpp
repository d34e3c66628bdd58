// A profile file on disk: replaced whole through a temporary beside it, never replaced
// when it could not be read, and never a hang on something that is not a file.
#include "settings/ProfileFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "support/TempDir.h"

namespace megainit {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Sorted because a directory walk gives its entries in no set order. The walk takes in every kind
// of entry, so a temporary left beside the profile would show up as an extra name.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ProfileFileTest, MissingFileIsCreatedAndNothingElseIsLeftBeside) {
  TempDir dir;
  ProfileFile file(dir / "new.avr");
  // A missing file is not a failure: the document starts empty and can be edited, and Commit
  // creates the file. error() still says why nothing was read.
  EXPECT_EQ(file.state(), ProfileFile::State::kMissing);
  EXPECT_EQ(file.error(), "it does not exist");
  file.document().SetString("param", "xtal", "8.0000");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(ReadBytes(dir / "new.avr"), "[param]\r\nxtal=8.0000\r\n");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"new.avr"});
}

TEST(ProfileFileTest, ReplacingKeepsTheFileModeAndOtherLines) {
  TempDir dir;
  // The lines end in a bare LF on purpose. The expected bytes below show that Commit ends the kept
  // lines with CR LF too, not just the changed one.
  WriteBytes(dir / "a.avr", "[other]\nk=v\n[param]\nxtal=1.0000\n");
  ::chmod((dir / "a.avr").c_str(), 0640);
  ProfileFile file(dir / "a.avr");
  ASSERT_EQ(file.state(), ProfileFile::State::kRead);
  file.document().SetString("param", "xtal", "16.0000");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(ReadBytes(dir / "a.avr"), "[other]\r\nk=v\r\n[param]\r\nxtal=16.0000\r\n");
  // 0640 has to be carried over to the replacement, since a newly made file would take its mode
  // from the defaults and the umask. The mask leaves out the set-id and sticky bits.
  EXPECT_EQ(fs::status(dir / "a.avr").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.avr"});
}

TEST(ProfileFileTest, ThroughALinkTheFileItPointsToIsReplaced) {
  TempDir dir;
  WriteBytes(dir / "real.avr", "[param]\r\nxtal=1.0000\r\n");
  fs::create_symlink(dir / "real.avr", dir / "link.avr");
  ProfileFile file(dir / "link.avr");
  file.document().SetString("param", "xtal", "2.0000");
  ASSERT_TRUE(file.Commit());
  // Renaming a temporary onto the link's own name would turn the link into a regular file and
  // leave real.avr with the old value. This check and the next one catch both halves of that.
  EXPECT_TRUE(fs::is_symlink(dir / "link.avr"));
  EXPECT_EQ(ReadBytes(dir / "real.avr"), "[param]\r\nxtal=2.0000\r\n");
}

// Nothing that could not be read is replaced: whatever it holds is not lost.
TEST(ProfileFileTest, WhatCannotBeReadIsNeverReplaced) {
  TempDir dir;
  fs::create_directory(dir / "folder.avr");
  // The explicit length is needed because the text holds NUL bytes: built from the bare literal,
  // the string would end at the first of them, after "\xFF\xFE[".
  WriteBytes(dir / "wide.avr", std::string("\xFF\xFE[\0p\0", 6));
  WriteBytes(dir / "utf16be.avr", std::string("\xFE\xFF\0[\0p", 6));
  // The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer
  // mark has to be tested first or this file would be reported as UTF-16.
  WriteBytes(dir / "utf32le.avr", std::string("\xFF\xFE\0\0[\0\0\0", 8));
  WriteBytes(dir / "utf32be.avr", std::string("\0\0\xFE\xFF\0\0\0[", 8));
  WriteBytes(dir / "readonly.avr", "[param]\r\nxtal=1.0000\r\n");
  ::chmod((dir / "readonly.avr").c_str(), 0444);
  ::mkfifo((dir / "fifo.avr").c_str(), 0644);
  { std::ofstream big(dir / "big.avr"); }
  // Sets the length one byte past the limit without writing the contents. The test of the largest
  // file covers the limit itself.
  fs::resize_file(dir / "big.avr", ProfileFile::kMaxSize + 1);

  struct Case {
    const char* name;
    ProfileFile::State state;
    std::string error;
  } cases[] = {
      {"folder.avr", ProfileFile::State::kUnreadable, "it is a directory"},
      {"wide.avr", ProfileFile::State::kUnreadable,
       "it is in UTF-16, which this program does not read"},
      {"utf16be.avr", ProfileFile::State::kUnreadable,
       "it is in UTF-16, which this program does not read"},
      {"utf32le.avr", ProfileFile::State::kUnreadable,
       "it is in UTF-32, which this program does not read"},
      {"utf32be.avr", ProfileFile::State::kUnreadable,
       "it is in UTF-32, which this program does not read"},
      {"fifo.avr", ProfileFile::State::kUnreadable, "it is not a regular file"},
      {"big.avr", ProfileFile::State::kUnreadable,
       "it is larger than " + std::to_string(ProfileFile::kMaxSize) + " bytes"},
      {"missing/x.avr", ProfileFile::State::kMissing, "it does not exist"},
  };
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so the
  // kind of file must be known before such an open. "missing/x.avr" differs from the rest: its
  // state is kMissing, which allows creation, but Commit fails because its directory does not
  // exist.
  for (const Case& c : cases) {
    ProfileFile file(dir / c.name);
    EXPECT_EQ(file.state(), c.state) << c.name;
    EXPECT_EQ(file.error(), c.error) << c.name;
    // Editing the document works whatever the state. The refusal comes from Commit, which must
    // also give a reason.
    file.document().SetString("param", "xtal", "8.0000");
    std::string error;
    EXPECT_FALSE(file.Commit(&error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  EXPECT_EQ(ReadBytes(dir / "wide.avr"), std::string("\xFF\xFE[\0p\0", 6));
  EXPECT_EQ(ReadBytes(dir / "utf32le.avr"), std::string("\xFF\xFE\0\0[\0\0\0", 8));
  EXPECT_EQ(fs::file_size(dir / "big.avr"), ProfileFile::kMaxSize + 1);

  ProfileFile readOnly(dir / "readonly.avr");
  EXPECT_EQ(readOnly.state(), ProfileFile::State::kRead);
  readOnly.document().SetString("param", "xtal", "8.0000");
  std::string error;
  // Replacing a file by rename needs write permission on the directory, not on the file, so mode
  // 0444 would not stop it by itself. The file reads normally, and the refusal comes only at
  // Commit.
  EXPECT_FALSE(readOnly.Commit(&error));
  EXPECT_EQ(error, "the file is read-only");
  EXPECT_EQ(ReadBytes(dir / "readonly.avr"), "[param]\r\nxtal=1.0000\r\n");
}

// Whatever was read can be written, and nothing is written that could not be read:
// lines kept from the file may grow (LF becomes CR LF) past the limit.
TEST(ProfileFileTest, ReadingAndWritingAgreeOnTheLargestFile) {
  TempDir dir;
  const auto limit = static_cast<std::size_t>(ProfileFile::kMaxSize);
  // The head is 14 bytes: 9 for the section line and 5 for "note=". With the filler and its CR LF
  // the first case is limit - 13 bytes as read, which leaves exactly the room the new key needs.
  const std::string head = "[param]\r\nnote=";
  const std::string comment = std::string(";").append(99, 'x').append("\n");
  // The 8 is "[param]\n", and a comment line is 101 bytes. If the limit were 10108, 100 comments
  // would fit exactly as read, but writing them takes 9 + 13 + 100 * 102 = 10222 bytes.
  const std::size_t comments = (limit - 8) / comment.size();
  std::string grows = "[param]\n";
  for (std::size_t i = 0; i < comments; ++i) grows += comment;
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t written;  // 0: refused
  } cases[] = {
      // Exactly the limit once "xtal=8.0000\r\n" (13 bytes) is added.
      {"fits.avr", head + std::string(limit - head.size() - 2 - 13, 'x') + "\r\n", limit},
      // Within the limit as read, beyond it with CR LF line ends.
      {"grows.avr", grows, 9 + 13 + comments * (comment.size() + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / c.name, c.bytes);
    ProfileFile file(dir / c.name);
    ASSERT_EQ(file.state(), ProfileFile::State::kRead) << file.error();
    file.document().SetString("param", "xtal", "8.0000");  // "xtal=8.0000\r\n": 13 bytes
    std::string error;
    // A size equal to the limit marks the case that must succeed. The other case holds the larger
    // size that the refusal has to quote.
    EXPECT_EQ(file.Commit(&error), c.written == limit) << error;
    if (c.written == limit) {
      EXPECT_EQ(fs::file_size(dir / c.name), limit);
      // Reading the result back shows that the limit is inclusive for reading as well as for
      // writing.
      EXPECT_EQ(ProfileFile(dir / c.name).state(), ProfileFile::State::kRead);
    } else {
      EXPECT_EQ(ReadBytes(dir / c.name), c.bytes);
      EXPECT_EQ(error, "it would be " + std::to_string(c.written) + " bytes, more than the " +
                           std::to_string(limit) +
                           " a settings file may have, and could not be read back");
    }
  }
}

}  // namespace
}  // namespace megainit
