/*
 * Reads a file once into a document and writes that document back whole. The constructor locks for
 * an edit, reads, turns away wide encodings and then parses, and the state it leaves decides
 * whether a commit may write.
 */
#include "settings/ProfileFile.h"

#include "core/Format.h"
#include "platform/FileReader.h"
#include "platform/FileWriter.h"

namespace megainit {
namespace {

// The wide encoding a byte-order mark names, or nullptr. UTF-32's little-endian mark
// begins with UTF-16's, so it is tried first.
const char* WideEncoding(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes: as plain C strings the first mark would shrink to FF FE
  // and the second to nothing, which every text begins with.
  if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
  if (bytes.starts_with("\xFF\xFE"sv) || bytes.starts_with("\xFE\xFF"sv)) return "UTF-16";
  return nullptr;
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path, Purpose purpose) : path_(std::move(path)) {
  if (purpose == Purpose::kEdit) lock_ = std::make_unique<FileEditLock>(path_);
  std::string bytes;
  state_ = ReadWholeFile(path_, kMaxSize, bytes, error_);
  if (state_ != State::kRead) return;
  if (const char* wide = WideEncoding(bytes)) {
    // The bytes were read but not parsed, so the document is empty; this state keeps Commit from
    // replacing the file with it.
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
    // Line ends grow to CR LF when written, so a file read within the limit can exceed it: 3 MiB
    // of empty LF lines would need 6 MiB.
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
