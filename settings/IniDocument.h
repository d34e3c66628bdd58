// An INI file in memory, read and changed with the semantics of the Windows profile
// functions (GetPrivateProfileString, WritePrivateProfileString and their Struct forms),
// so files pass between this program and the Windows one.
//
// - Sections and keys are found without regard to ASCII case; the first section of a
//   name, and in it the first key of a name, is the one read and written.
// - A write updates the key's line in place, or appends the key after the last line of
//   its section that is not blank, or appends the section at the end of the file.
// - Every line the program does not write is kept byte for byte.
// - Lines end in LF or CR LF when read and in CR LF when written; a UTF-8 byte-order
//   mark is skipped and never written.
//
// The document is kept lean, because a file may be junk of any shape up to the size
// the reader accepts: the text once, two offsets per line, two words per section, and
// an index of keys only for the sections that are looked up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/ProfileRecord.h"

namespace megainit {

class IniDocument {
 public:
  static IniDocument Parse(std::string_view bytes);
  std::string Serialize() const;
  // The size Serialize() would return.
  std::size_t SerializedSize() const;

  // The value of a key, blanks around it removed; nullopt when the key is absent or its
  // line has no '='. The view is valid until the next write.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  bool Has(std::string_view section, std::string_view key) const;

  // GetPrivateProfileString: the value without enclosing quotes, up to NUL, at most
  // limit bytes; fallback (also cut to limit) when there is no value.
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                        std::size_t limit) const;
  // WritePrivateProfileString. A value holding CR, LF or NUL would break the file's
  // lines: it is refused and false returned.
  bool SetString(std::string_view section, std::string_view key, std::string_view value);

  // GetPrivateProfileStruct / WritePrivateProfileStruct.
  RecordRead GetStruct(std::string_view section, std::string_view key, std::size_t size) const;
  void SetStruct(std::string_view section, std::string_view key,
                 std::span<const std::uint8_t> bytes);

 private:
  struct Line {
    std::size_t begin = 0, size = 0;  // the line's bytes in text_, without the line end
  };
  struct Section {
    std::size_t start = 0;  // its first line: the header, when it has one
    bool hasHeader = false;
  };
  // The first line of each key of one section, by a hash of the folded key, and where
  // its last line that is not blank ends. The lines are counted from the section's
  // start, so inserting lines elsewhere keeps them.
  struct SectionIndex {
    std::unordered_multimap<std::uint64_t, std::size_t> keys;
    std::size_t bodyEnd = 0;
  };

  std::string_view LineText(std::size_t line) const;
  std::size_t SectionEnd(std::size_t section) const;
  std::optional<std::size_t> FindSection(std::string_view name) const;
  SectionIndex& IndexOf(std::size_t section) const;
  std::optional<std::size_t> FindLine(std::string_view section, std::string_view key) const;
  std::size_t SectionFor(std::string_view name);
  void SetLineText(std::size_t line, std::string_view text);
  void Write(std::string_view section, std::string_view key, std::string_view value);

  std::string text_;
  std::vector<Line> lines_;
  std::vector<Section> sections_;  // the first never has a header: the lines before any
  // Built on first use: the sections looked up by (folded) name, and their keys.
  mutable std::unordered_map<std::string, std::optional<std::size_t>> sectionByName_;
  mutable std::unordered_map<std::size_t, SectionIndex> indexes_;
};

}  // namespace megainit
