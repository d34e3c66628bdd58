#include "codegen/UserCode.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "codegen/CodegenEnglish.h"
#include "codegen/GeneratedChecksum.h"

namespace megainit {
namespace {

constexpr Translator<kCodegenEnglish> Tr;

constexpr const char* kPragmaHead = "#pragma interrupt_handler ";
constexpr const char* kOrphanHead =
    "//以下代码所在的标记已不再生成(其中断或函数已不再使用),原样保留于此,请自行移入:\r\n";

std::string Markers(const std::string& name) {
  return kUserBegin + name + "\r\n" + kUserEnd + name + "\r\n";
}

// Lines of a text, each with its line end ("\n" or "\r\n"); the last may have none.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Code the user left without a line end at the end of a block or file gets one, so
// the generated line after it stays a line of its own.
void EnsureLineEnd(std::string& text) {
  if (!text.empty() && text.back() != '\n') text += "\r\n";
}

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// The heading in either language: the file may have been generated in the other.
bool IsOrphanHead(std::string_view line) {
  const TextPair& head = Tr.Pair(kOrphanHead);
  return WithoutLineEnd(line) == WithoutLineEnd(head.chinese) ||
         WithoutLineEnd(line) == WithoutLineEnd(head.english);
}

// How a line stands to a marker: not one, one with its name, or one without a name.
struct MarkerLine {
  bool is = false;
  std::string_view name;
};

MarkerLine ReadMarker(std::string_view line, const char* marker) {
  std::string_view head = marker;
  head.remove_suffix(1);  // the blank before the name: without it there is no name
  if (line.substr(0, head.size()) != head) return {};
  std::string_view name = line.substr(head.size());
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' ')) {
    name.remove_suffix(1);
  }
  if (name.empty() || name.front() != ' ') return {true, {}};
  return {true, name.substr(name.find_first_not_of(' '))};
}

std::string OnLine(int number, const std::string& what) {
  return "line " + std::to_string(number) + ": " + what;
}

// An old file: the code of its blocks, its generated lines (marker lines included),
// the code kept after its heading line and its checksum line.
struct OldFile {
  std::vector<std::string> order;
  std::map<std::string, std::string, std::less<>> code;
  std::vector<int> codeLines;  // line numbers of the code carried into the new text
  std::vector<NumberedLine> generated;
  int generatedEnd = 0;  // the line after the generated lines
  std::string kept;      // after the kept-code heading
  std::string_view checksum;
  int checksumLine = 0;
  int addedAfterChecksum = 0;  // the first line after it that is not blank
  std::string error;
};

OldFile ReadOldFile(std::string_view text) {
  OldFile old;
  std::string open;
  std::string body;
  bool inside = false;
  bool inKept = false;
  int number = 0;
  for (std::string_view line : Lines(text)) {
    ++number;
    if (old.checksumLine != 0) {  // nothing but blank lines may follow the checksum
      if (old.addedAfterChecksum == 0 && !IsBlank(line)) old.addedAfterChecksum = number;
      continue;
    }
    if (!inside && line.starts_with(kChecksumHead)) {
      old.checksum = line;
      old.checksumLine = number;
      if (!inKept) old.generatedEnd = number;
      continue;
    }
    if (inKept) {  // the commented-out code of earlier regenerations: the user's
      old.kept += line;
      old.codeLines.push_back(number);
      continue;
    }
    MarkerLine begin = ReadMarker(line, kUserBegin);
    MarkerLine end = ReadMarker(line, kUserEnd);
    if ((begin.is && begin.name.empty()) || (end.is && end.name.empty())) {
      old.error = OnLine(number, "a marker without a name");
      return old;
    }
    if (begin.is) {
      if (inside) {
        old.error = OnLine(
            number, "marker \"" + std::string(begin.name) + "\" begins inside \"" + open + "\"");
        return old;
      }
      if (old.code.count(begin.name) != 0) {
        old.error = OnLine(number, "marker \"" + std::string(begin.name) + "\" is used twice");
        return old;
      }
      open = begin.name;
      body.clear();
      inside = true;
    } else if (end.is) {
      if (!inside || end.name != open) {
        old.error = OnLine(
            number, "end marker \"" + std::string(end.name) + "\" has no begin marker before it");
        return old;
      }
      old.order.push_back(open);
      old.code.emplace(open, body);
      inside = false;
    } else if (inside) {
      body += line;
      old.codeLines.push_back(number);
      continue;
    } else if (IsOrphanHead(line)) {
      inKept = true;
      old.generatedEnd = number;
      continue;
    }
    old.generated.push_back({number, line});
  }
  if (inside) old.error = "marker \"" + open + "\" has no end marker";
  if (old.generatedEnd == 0) old.generatedEnd = number + 1;
  return old;
}

}  // namespace

std::string AddUserCodeMarkers(const std::string& iccText) {
  std::string text = iccText;
  // Handlers first, from the end, so earlier positions stay valid.
  std::vector<std::pair<std::size_t, std::string>> inserts;
  for (std::size_t at = text.find(kPragmaHead); at != std::string::npos;
       at = text.find(kPragmaHead, at + 1)) {
    std::size_t nameStart = at + std::char_traits<char>::length(kPragmaHead);
    std::size_t colon = text.find(':', nameStart);
    std::size_t brace = text.find("\r\n{\r\n", nameStart);
    if (colon == std::string::npos || brace == std::string::npos) break;
    std::size_t close = text.find("\r\n}\r\n", brace + 3);
    if (close == std::string::npos) break;
    inserts.emplace_back(close + 2, Markers(text.substr(nameStart, colon - nameStart)));
  }
  std::size_t sei = text.find(Tr(" SEI();//开全局中断\r\n"));
  if (sei != std::string::npos) inserts.emplace_back(sei, Markers("init_devices"));
  const std::string nop = "  NOP();\r\n";
  std::size_t loop = text.rfind(nop);
  if (loop != std::string::npos) inserts.emplace_back(loop + nop.size(), Markers("main_loop"));
  std::size_t macros = text.find(Tr("/*------宏定义------*/"));
  if (macros != std::string::npos) {
    inserts.emplace_back(macros, Markers("includes") + "\r\n");
  }
  std::sort(inserts.begin(), inserts.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [at, markers] : inserts) text.insert(at, markers);
  return text;
}

std::string WithChecksumLine(const std::string& newText) {
  std::string text = newText;
  EnsureLineEnd(text);
  return text + ChecksumLine(Lines(newText));
}

UserCodeMerge MergeUserCode(const std::string& newText, const std::string& oldText, bool force) {
  UserCodeMerge merge;
  OldFile old = ReadOldFile(oldText);
  if (!old.error.empty()) {
    merge.error = old.error;
    return merge;
  }
  if (old.order.empty() && !force) {
    merge.error =
        "it has no megainit user-code markers, so its code cannot be kept (--force replaces it)";
    return merge;
  }
  if (!old.order.empty()) {
    std::string edited =
        old.checksumLine == 0
            ? "it has no \"" + std::string(kChecksumHead) +
                  "\" line, so edits outside the markers cannot be found"
            : FindEditedLine(old.checksum, old.checksumLine, old.generated, old.generatedEnd);
    if (edited.empty() && old.addedAfterChecksum != 0) {
      edited = OnLine(old.addedAfterChecksum, "text was added after the checksum line");
    }
    if (!edited.empty() && !force) {
      merge.error = edited + " (--force replaces what stands outside the markers)";
      return merge;
    }
    merge.forced = edited;
  }
  merge.codeLines = old.codeLines;
  std::set<std::string, std::less<>> placed;
  std::vector<std::string_view> generated = Lines(newText);
  for (std::string_view line : generated) {
    merge.text += line;
    MarkerLine begin = ReadMarker(line, kUserBegin);
    if (begin.name.empty()) continue;
    auto found = old.code.find(begin.name);
    if (found == old.code.end()) continue;
    merge.text += found->second;
    EnsureLineEnd(merge.text);
    placed.insert(found->first);
  }
  EnsureLineEnd(merge.text);
  std::string kept = old.kept;  // what earlier regenerations kept stays first
  EnsureLineEnd(kept);
  for (const std::string& name : old.order) {
    const std::string& code = old.code[name];
    if (placed.count(name) != 0 || IsBlank(code)) continue;
    merge.orphans.push_back(name);
    kept += "//megainit-orphan " + name + "\r\n";
    for (std::string_view line : Lines(code)) kept += "//" + std::string(line);
    EnsureLineEnd(kept);
  }
  if (!kept.empty()) merge.text += Tr(kOrphanHead) + kept;
  merge.text += ChecksumLine(generated);
  merge.ok = true;
  return merge;
}

}  // namespace megainit
