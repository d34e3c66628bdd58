/*
 * Holds an INI file as one store of text, a table of lines that are offsets and sizes in it, and a
 * table of sections in file order, each with its first line. Parse fills these and Serialize
 * writes the lines back. Reads and writes find a key through FindLine, which uses two caches
 * filled on demand: section by folded name, and for each section its keys by hash. Const lookups
 * fill these caches too, so threads sharing a document must take turns even to read. Write keeps
 * tables and caches in step.
 */
#include "settings/IniDocument.h"

#include <algorithm>
#include <cstring>

namespace megainit {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// What the profile functions take for blanks: white space, and ^Z from DOS files.
constexpr std::string_view kBlanks = " \t\r\n\v\f\x1A";

// Folds A to Z only, whatever the locale; bytes above ASCII have to match exactly.
char FoldChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = FoldChar(c);
  return folded;
}

bool EqualFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldChar(x) == FoldChar(y);
         });
}

// FNV-1a over the folded bytes.
std::uint64_t FoldedHash(std::string_view text) {
  // Has to fold just as EqualFolded does: keys equal there but hashed apart would not be found.
  std::uint64_t hash = 14695981039346656037u;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(FoldChar(c));
    hash *= 1099511628211u;
  }
  return hash;
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return text.substr(text.size());
  std::size_t end = text.find_last_not_of(kBlanks);
  return text.substr(begin, end - begin + 1);
}

// The section name of a header line: after blanks, '[' up to the last ']'.
std::optional<std::string_view> HeaderName(std::string_view text) {
  std::size_t open = text.find_first_not_of(kBlanks);
  if (open == std::string_view::npos || text[open] != '[') return std::nullopt;
  // The last ']' counts and what follows it is ignored: "[ a]b ] x" names the section "a]b".
  // Without a ']' the line is no header and is treated as a key line.
  std::size_t close = text.rfind(']');
  if (close == std::string_view::npos || close < open) return std::nullopt;
  return Trim(text.substr(open + 1, close - open - 1));
}

bool IsBlankChar(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

// Whether a line is a section header; a quick look first, as most lines are not.
bool IsHeader(const char* begin, const char* end) {
  const char* p = begin;
  while (p < end && IsBlankChar(*p)) ++p;
  if (p == end || *p != '[') return false;
  return HeaderName(std::string_view(begin, static_cast<std::size_t>(end - begin))).has_value();
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kBlanks) == text.npos;
}

// A line that is not blank is a key line: the key is what stands before '=' (the whole
// line when there is none), the value what follows it, both without blanks around.
std::string_view KeyOf(std::string_view line) {
  return Trim(line.substr(0, line.find('=')));
}

std::optional<std::string_view> ValueOf(std::string_view line) {
  std::size_t equals = line.find('=');
  // No '=' is told apart from an empty value: "a" gives nullopt, "a=" an empty text. Only the
  // first '=' divides, so "a=b=c" has the value "b=c".
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(equals + 1));
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  while (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  // Filled through plain pointers, at the size known in advance: files of millions of
  // lines are read quickly also in a build without optimisation.
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  // This count sizes the table that the second pass fills without checks, so both must split lines
  // alike. A last line without a newline counts, and a final newline starts no further line:
  // "a\nb" and "a\nb\n" are both two lines.
  std::size_t lines = 0, headers = 0;
  for (const char* p = at; p < end; ++lines) {
    const auto* newline =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* next = newline == nullptr ? end : newline + 1;
    if (IsHeader(p, next)) ++headers;
    p = next;
  }
  // Room for the lines a save adds (a section and its keys), so that adding them does
  // not copy every line.
  doc.lines_.reserve(lines + 32);
  doc.lines_.resize(lines);
  doc.text_.resize(bytes.size());
  doc.sections_.reserve(headers + 1);
  Line* line = doc.lines_.data();
  char* text = doc.text_.data();
  // Stands for the lines before the first header. FindSection passes it over, having no name to
  // compare.
  doc.sections_.push_back(Section{});
  while (at < end) {
    const auto* newline =
        static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    std::size_t size = static_cast<std::size_t>((newline == nullptr ? end : newline) - at);
    // Drops one CR before the line's end; Serialize ends every line with CR LF, also when the
    // input had LF alone.
    if (size > 0 && at[size - 1] == '\r') --size;
    if (IsHeader(at, at + size)) {
      doc.sections_.push_back(Section{static_cast<std::size_t>(line - doc.lines_.data()), true});
    }
    *line++ = Line{static_cast<std::size_t>(text - doc.text_.data()), size};
    std::memcpy(text, at, size);
    text += size;
    at = newline == nullptr ? end : newline + 1;
  }
  // Line ends were not copied, so the store is shorter than the input: "a\r\nb" leaves 2 of its 4
  // bytes.
  doc.text_.resize(static_cast<std::size_t>(text - doc.text_.data()));
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string out(SerializedSize(), '\0');
  char* at = out.data();
  for (const Line& line : lines_) {
    std::memcpy(at, text_.data() + line.begin, line.size);
    at += line.size;
    *at++ = '\r';
    *at++ = '\n';
  }
  return out;
}

std::size_t IniDocument::SerializedSize() const {
  // Two bytes a line for CR LF. Serialize copies into a buffer of this size without checks, so the
  // two must agree: "[s]" and "a=1" take 4 + 6 = 10.
  std::size_t size = 2 * lines_.size();
  for (const Line& line : lines_) size += line.size;
  return size;
}

std::string_view IniDocument::LineText(std::size_t line) const {
  return std::string_view(text_).substr(lines_[line].begin, lines_[line].size);
}

std::size_t IniDocument::SectionEnd(std::size_t section) const {
  // A section runs up to the next one's header, which holds only while sections_ stays sorted by
  // start.
  return section + 1 < sections_.size() ? sections_[section + 1].start : lines_.size();
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view name) const {
  name = Trim(name);
  // Adds an empty entry first, so a name that is not found is remembered as well. SectionFor has
  // to overwrite that entry when it creates the section. Of several sections with one name, the
  // first is found.
  auto [cached, added] = sectionByName_.try_emplace(Fold(name));
  if (!added) return cached->second;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    if (sections_[s].hasHeader && EqualFolded(*HeaderName(LineText(sections_[s].start)), name)) {
      cached->second = s;
      break;
    }
  }
  return cached->second;
}

IniDocument::SectionIndex& IniDocument::IndexOf(std::size_t section) const {
  auto [found, added] = indexes_.try_emplace(section);
  SectionIndex& index = found->second;
  if (!added) return index;
  const std::size_t start = sections_[section].start;
  const std::size_t end = SectionEnd(section);
  const std::size_t first = start + (sections_[section].hasHeader ? 1 : 0);
  // Counts from the section's start to just past its last line that is not blank: for "[s]", "a=1"
  // and an empty line it ends as 2. A new key goes there, ahead of the blank lines before the next
  // section.
  index.bodyEnd = first - start;
  std::size_t keys = 0;
  for (std::size_t line = first; line < end; ++line) keys += lines_[line].size > 0 ? 1 : 0;
  index.keys.reserve(keys);
  for (std::size_t line = first; line < end; ++line) {
    std::string_view text = LineText(line);
    if (IsBlank(text)) continue;
    index.bodyEnd = line - start + 1;
    std::string_view key = KeyOf(text);
    std::uint64_t hash = FoldedHash(key);
    auto [same, last] = index.keys.equal_range(hash);
    // Different keys may share a hash, so the texts decide. Only the first of duplicate keys is
    // indexed: reads and writes reach that one, and the later ones stay in the file as they are.
    bool seen = std::any_of(same, last, [&](const auto& entry) {
      return EqualFolded(KeyOf(LineText(start + entry.second)), key);
    });
    if (!seen) index.keys.emplace(hash, line - start);
  }
  return index;
}

std::optional<std::size_t> IniDocument::FindLine(std::string_view section,
                                                 std::string_view key) const {
  std::optional<std::size_t> s = FindSection(section);
  if (!s) return std::nullopt;
  key = Trim(key);
  const std::size_t start = sections_[*s].start;
  // Entries are offsets from the section's start, so they stay right when lines are inserted in an
  // earlier section.
  auto [first, last] = IndexOf(*s).keys.equal_range(FoldedHash(key));
  for (auto entry = first; entry != last; ++entry) {
    if (EqualFolded(KeyOf(LineText(start + entry->second)), key)) return start + entry->second;
  }
  return std::nullopt;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  std::optional<std::size_t> line = FindLine(section, key);
  if (!line) return std::nullopt;
  // The view points into text_, so it must be used before the next write.
  return ValueOf(LineText(*line));
}

bool IniDocument::Has(std::string_view section, std::string_view key) const {
  return FindLine(section, key).has_value();
}

std::string IniDocument::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback, std::size_t limit) const {
  std::optional<std::string_view> found = Find(section, key);
  std::string_view value = fallback;
  if (found) {
    value = *found;
    // The Windows program sees a C string: it ends at the first NUL.
    value = value.substr(0, value.find('\0'));
    // Takes off one pair of matching quotes; a lone quote or an unequal pair stays. The fallback
    // is never unquoted.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
  }
  // The limit counts bytes after unquoting and cuts the fallback too: "abc" in quotes with a limit
  // of 2 gives ab.
  return std::string(value.substr(0, limit));
}

bool IniDocument::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
  // A line break would split the entry in two when the file is read again, and GetString would
  // stop at a NUL. The length 3 is given because the set itself contains a NUL.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
  Write(section, key, value);
  return true;
}

RecordRead IniDocument::GetStruct(std::string_view section, std::string_view key,
                                  std::size_t size) const {
  std::optional<std::size_t> line = FindLine(section, key);
  RecordRead read;
  // Three results are kept apart: no such key leaves read as constructed, a key without '=' is
  // kNoValue, and any other value is left to DecodeRecord to judge.
  if (!line) return read;
  std::optional<std::string_view> value = ValueOf(LineText(*line));
  if (!value) {
    read.status = RecordRead::Status::kNoValue;
    return read;
  }
  return DecodeRecord(*value, size);
}

void IniDocument::SetStruct(std::string_view section, std::string_view key,
                            std::span<const std::uint8_t> bytes) {
  Write(section, key, EncodeRecord(bytes));
}

std::size_t IniDocument::SectionFor(std::string_view name) {
  name = Trim(name);
  if (std::optional<std::size_t> found = FindSection(name)) return *found;
  std::string header;  // appended piece by piece: GCC 12 warns wrongly about "[" + name + "]"
  header.reserve(name.size() + 2);
  header.append("[").append(name).append("]");
  // Both sizes are taken before the appends, so they are the new line's index and its text's
  // offset. Adding at the end keeps sections_ sorted.
  sections_.push_back(Section{lines_.size(), true});
  lines_.push_back(Line{text_.size(), header.size()});
  text_.append(header);
  // Replaces the miss that FindSection has just cached; otherwise the new section would not be
  // found.
  sectionByName_[Fold(name)] = sections_.size() - 1;
  return sections_.size() - 1;
}

void IniDocument::SetLineText(std::size_t line, std::string_view text) {
  Line& l = lines_[line];
  // A line that does not grow is rewritten where it stands, so repeated writes do not
  // pile up old texts.
  if (text.size() <= l.size) {
    // Replaces as many bytes as it puts in, so the offsets of other lines hold. Turning "a=12"
    // into "a=3" leaves one byte in text_ that no line refers to.
    text_.replace(l.begin, text.size(), text);
  } else {
    l.begin = text_.size();
    text_.append(text);
  }
  l.size = text.size();
}

namespace {

// "key=value" in one piece.
std::string KeyLine(std::string_view key, std::string_view value) {
  std::string text;
  text.reserve(key.size() + 1 + value.size());
  text.append(key).append("=").append(value);
  return text;
}

}  // namespace

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  key = Trim(key);
  std::size_t s = SectionFor(section);
  if (std::optional<std::size_t> line = FindLine(section, key)) {
    // Keeps the key as the file spells it but drops blanks around '=': setting KEY to 2 turns "Key
    // = 1" into "Key=2". The text is built apart because KeyOf returns a view into text_, which
    // SetLineText changes.
    std::string text = KeyLine(KeyOf(LineText(*line)), value);
    SetLineText(*line, text);
    return;
  }
  // After the section's last line that is not blank.
  SectionIndex& index = IndexOf(s);
  const std::size_t at = sections_[s].start + index.bodyEnd;
  std::string text = KeyLine(key, value);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{text_.size(), text.size()});
  text_.append(text);
  // The insertion moved every later section down by one line; their indexes are relative and need
  // no change.
  for (std::size_t later = s + 1; later < sections_.size(); ++later) ++sections_[later].start;
  // The old bodyEnd is the new line's offset, so it is stored before being advanced. FindLine
  // found no such key, so this adds no duplicate.
  index.keys.emplace(FoldedHash(key), index.bodyEnd);
  ++index.bodyEnd;
}

}  // namespace megainit
