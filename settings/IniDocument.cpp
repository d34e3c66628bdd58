#include "settings/IniDocument.h"

#include <algorithm>

namespace megainit {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// What the profile functions take for blanks: white space, and ^Z from DOS files.
constexpr std::string_view kBlanks = " \t\r\n\v\f\x1A";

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
  std::size_t close = text.rfind(']');
  if (close == std::string_view::npos || close < open) return std::nullopt;
  return Trim(text.substr(open + 1, close - open - 1));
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
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(equals + 1));
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  while (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  doc.text_.reserve(bytes.size());
  doc.lines_.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  doc.sections_.push_back(Section{});
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view text = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    if (HeaderName(text)) doc.sections_.push_back(Section{doc.lines_.size(), true});
    doc.lines_.push_back(Line{doc.text_.size(), text.size()});
    doc.text_.append(text);
  }
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string out;
  out.reserve(SerializedSize());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out.append(LineText(i));
    out.append("\r\n");
  }
  return out;
}

std::size_t IniDocument::SerializedSize() const {
  std::size_t size = 2 * lines_.size();
  for (const Line& line : lines_) size += line.size;
  return size;
}

std::string_view IniDocument::LineText(std::size_t line) const {
  return std::string_view(text_).substr(lines_[line].begin, lines_[line].size);
}

std::size_t IniDocument::SectionEnd(std::size_t section) const {
  return section + 1 < sections_.size() ? sections_[section + 1].start : lines_.size();
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view name) const {
  name = Trim(name);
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

const IniDocument::KeyIndex& IniDocument::IndexOf(std::size_t section) const {
  auto [found, added] = keyIndexes_.try_emplace(section);
  KeyIndex& index = found->second;
  if (!added) return index;
  const std::size_t start = sections_[section].start;
  const std::size_t end = SectionEnd(section);
  for (std::size_t line = start + (sections_[section].hasHeader ? 1 : 0); line < end; ++line) {
    std::string_view text = LineText(line);
    if (IsBlank(text)) continue;
    std::string_view key = KeyOf(text);
    std::uint64_t hash = FoldedHash(key);
    auto [first, last] = index.equal_range(hash);
    bool seen = std::any_of(first, last, [&](const auto& entry) {
      return EqualFolded(KeyOf(LineText(start + entry.second)), key);
    });
    if (!seen) index.emplace(hash, line - start);
  }
  return index;
}

std::optional<std::size_t> IniDocument::FindLine(std::string_view section,
                                                 std::string_view key) const {
  std::optional<std::size_t> s = FindSection(section);
  if (!s) return std::nullopt;
  key = Trim(key);
  const std::size_t start = sections_[*s].start;
  auto [first, last] = IndexOf(*s).equal_range(FoldedHash(key));
  for (auto entry = first; entry != last; ++entry) {
    if (EqualFolded(KeyOf(LineText(start + entry->second)), key)) return start + entry->second;
  }
  return std::nullopt;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  std::optional<std::size_t> line = FindLine(section, key);
  if (!line) return std::nullopt;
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
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
  }
  return std::string(value.substr(0, limit));
}

bool IniDocument::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
  Write(section, key, value);
  return true;
}

RecordRead IniDocument::GetStruct(std::string_view section, std::string_view key,
                                  std::size_t size) const {
  std::optional<std::size_t> line = FindLine(section, key);
  RecordRead read;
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
  std::string header = "[" + std::string(name) + "]";
  sections_.push_back(Section{lines_.size(), true});
  lines_.push_back(Line{text_.size(), header.size()});
  text_.append(header);
  sectionByName_[Fold(name)] = sections_.size() - 1;
  return sections_.size() - 1;
}

void IniDocument::SetLineText(std::size_t line, std::string_view text) {
  Line& l = lines_[line];
  // A line that does not grow is rewritten where it stands, so repeated writes do not
  // pile up old texts.
  if (text.size() <= l.size) {
    text_.replace(l.begin, text.size(), text);
  } else {
    l.begin = text_.size();
    text_.append(text);
  }
  l.size = text.size();
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  key = Trim(key);
  std::size_t s = SectionFor(section);
  if (std::optional<std::size_t> line = FindLine(section, key)) {
    std::string text = std::string(KeyOf(LineText(*line))) + "=" + std::string(value);
    SetLineText(*line, text);
    return;
  }
  // After the section's last line that is not blank (a header is not blank).
  const std::size_t start = sections_[s].start;
  std::size_t at = SectionEnd(s);
  while (at > start && IsBlank(LineText(at - 1))) --at;
  std::string text = std::string(key) + "=" + std::string(value);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{text_.size(), text.size()});
  text_.append(text);
  for (std::size_t later = s + 1; later < sections_.size(); ++later) ++sections_[later].start;
  keyIndexes_[s].emplace(FoldedHash(key), at - start);
}

}  // namespace megainit
