// One INI file on disk: read once, changed in memory, written back once.
//
// Writing goes through WriteWholeFile, so an interrupted save never leaves a broken file
// and the file keeps its owner, mode and links. A file that exists but cannot be read is
// never replaced, so nothing in it is lost; one that does not exist yet is created. A
// file is never written larger than the reader accepts. A file opened for an edit is
// locked from before it is read until the object is gone (FileEditLock), so edits by
// this program in other processes wait and none is lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/FileEditLock.h"
#include "platform/FileReader.h"
#include "settings/IniDocument.h"

namespace megainit {

class ProfileFile {
 public:
  // Far more than any settings file (they hold a few kilobytes); a bigger file is taken
  // as not one, and no bigger file is written. Parsed, a file takes at most some twenty
  // times its size in memory (a file of empty lines), so the limit also keeps junk from
  // exhausting memory.
  static constexpr std::uintmax_t kMaxSize = std::uintmax_t{4} << 20;

  using State = FileReadState;

  enum class Purpose { kRead, kEdit };

  explicit ProfileFile(std::filesystem::path path, Purpose purpose = Purpose::kRead);

  const std::filesystem::path& path() const { return path_; }
  State state() const { return state_; }
  // Why the file could not be read ("it does not exist", "it is a directory", ...).
  const std::string& error() const { return error_; }

  IniDocument& document() { return document_; }
  const IniDocument& document() const { return document_; }

  // Writes the document; false, with the reason in error, when that fails or the file
  // could not be read.
  bool Commit(std::string* error = nullptr) const;

 private:
  std::filesystem::path path_;
  std::unique_ptr<FileEditLock> lock_;  // for an edit
  State state_ = State::kMissing;
  std::string error_;
  IniDocument document_;
};

}  // namespace megainit
