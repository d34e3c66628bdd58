#include "settings/IniDocument.h"

namespace megainit {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// What the profile functions take for blanks: white space, and ^Z from DOS files.
constexpr std::string_view kBlanks = " \t\r\n\v\f\x1A";

std::string Fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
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

}  // namespace

std::string_view IniDocument::Line::Key() const {
  return std::string_view(text).substr(keyBegin, keyEnd - keyBegin);
}

std::string_view IniDocument::Line::Value() const {
  return std::string_view(text).substr(valueBegin, valueEnd - valueBegin);
}

IniDocument::Line IniDocument::ParseLine(std::string text) {
  Line line;
  line.text = std::move(text);
  std::string_view view = line.text;
  if (IsBlank(view)) return line;
  line.isKey = true;
  std::size_t equals = view.find('=');
  std::string_view key = Trim(view.substr(0, equals));
  line.keyBegin = static_cast<std::size_t>(key.data() - view.data());
  line.keyEnd = line.keyBegin + key.size();
  if (equals == std::string_view::npos) return line;
  line.hasValue = true;
  std::string_view value = Trim(view.substr(equals + 1));
  line.valueBegin = static_cast<std::size_t>(value.data() - view.data());
  line.valueEnd = line.valueBegin + value.size();
  return line;
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  while (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  Section current;
  std::vector<std::string> blanks;  // blank lines not yet known to be inside the body
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view text = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (text.ends_with('\r')) text.remove_suffix(1);

    if (std::optional<std::string_view> name = HeaderName(text)) {
      current.tail = std::move(blanks);
      blanks.clear();
      doc.AddSection(std::move(current));
      current = Section{};
      current.name = std::string(*name);
      current.hasHeader = true;
      current.header = std::string(text);
      continue;
    }
    if (IsBlank(text)) {
      blanks.emplace_back(text);
      continue;
    }
    for (std::string& blank : blanks) current.body.push_back(ParseLine(std::move(blank)));
    blanks.clear();
    current.body.push_back(ParseLine(std::string(text)));
    current.keys.try_emplace(Fold(current.body.back().Key()), current.body.size() - 1);
  }
  current.tail = std::move(blanks);
  doc.AddSection(std::move(current));
  return doc;
}

void IniDocument::AddSection(Section section) {
  if (section.hasHeader) sectionIndex_.try_emplace(Fold(section.name), sections_.size());
  sections_.push_back(std::move(section));
}

std::string IniDocument::Serialize() const {
  std::string out;
  auto put = [&out](std::string_view line) {
    out.append(line);
    out.append("\r\n");
  };
  for (const Section& section : sections_) {
    if (section.hasHeader) put(section.header);
    for (const Line& line : section.body) put(line.text);
    for (const std::string& blank : section.tail) put(blank);
  }
  return out;
}

const IniDocument::Line* IniDocument::FindLine(std::string_view section,
                                               std::string_view key) const {
  auto s = sectionIndex_.find(Fold(Trim(section)));
  if (s == sectionIndex_.end()) return nullptr;
  const Section& sec = sections_[s->second];
  auto k = sec.keys.find(Fold(Trim(key)));
  return k == sec.keys.end() ? nullptr : &sec.body[k->second];
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const Line* line = FindLine(section, key);
  if (line == nullptr || !line->hasValue) return std::nullopt;
  return line->Value();
}

bool IniDocument::Has(std::string_view section, std::string_view key) const {
  return FindLine(section, key) != nullptr;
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
  const Line* line = FindLine(section, key);
  RecordRead read;
  if (line == nullptr) return read;
  if (!line->hasValue) {
    read.status = RecordRead::Status::kNoValue;
    return read;
  }
  return DecodeRecord(line->Value(), size);
}

void IniDocument::SetStruct(std::string_view section, std::string_view key,
                            std::span<const std::uint8_t> bytes) {
  Write(section, key, EncodeRecord(bytes));
}

IniDocument::Section& IniDocument::SectionFor(std::string_view section) {
  section = Trim(section);
  auto found = sectionIndex_.find(Fold(section));
  if (found != sectionIndex_.end()) return sections_[found->second];
  Section added;
  added.name = std::string(section);
  added.hasHeader = true;
  added.header = "[" + added.name + "]";
  AddSection(std::move(added));
  return sections_.back();
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  key = Trim(key);
  Section& sec = SectionFor(section);
  std::string folded = Fold(key);
  auto found = sec.keys.find(folded);
  if (found != sec.keys.end()) {
    Line& line = sec.body[found->second];
    line = ParseLine(std::string(line.Key()) + "=" + std::string(value));
    return;
  }
  sec.body.push_back(ParseLine(std::string(key) + "=" + std::string(value)));
  sec.keys.emplace(std::move(folded), sec.body.size() - 1);
}

}  // namespace megainit
