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

  // The value of a key, blanks around it removed; nullopt when the key is absent or its
  // line has no '='.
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
    std::string text;  // the raw line without its line end
    bool isKey = false;
    bool hasValue = false;
    std::size_t keyBegin = 0, keyEnd = 0, valueBegin = 0, valueEnd = 0;

    std::string_view Key() const;
    std::string_view Value() const;
  };
  struct Section {
    std::string name;  // blanks removed; empty for the lines before any header
    bool hasHeader = false;
    std::string header;                                 // the raw header line
    std::vector<Line> body;                             // through the last line that is not blank
    std::vector<std::string> tail;                      // the blank lines after the body
    std::unordered_map<std::string, std::size_t> keys;  // folded key -> first body line
  };

  static Line ParseLine(std::string text);
  const Line* FindLine(std::string_view section, std::string_view key) const;
  Section& SectionFor(std::string_view section);
  void AddSection(Section section);
  void Write(std::string_view section, std::string_view key, std::string_view value);

  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first
};

}  // namespace megainit
