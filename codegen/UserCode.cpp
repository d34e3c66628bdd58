#include "codegen/UserCode.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace megainit {
namespace {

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

// The marker name of a begin or end line, or empty when the line is not one.
std::string_view MarkerName(std::string_view line, const char* marker) {
  std::string_view head = marker;
  if (line.substr(0, head.size()) != head) return {};
  std::string_view name = line.substr(head.size());
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' ')) {
    name.remove_suffix(1);
  }
  return name;
}

struct Blocks {
  std::vector<std::string> order;
  std::map<std::string, std::string, std::less<>> code;
  std::string error;
};

Blocks ReadBlocks(std::string_view text) {
  Blocks blocks;
  std::string open;
  std::string body;
  bool inside = false;
  int lineNumber = 0;
  for (std::string_view line : Lines(text)) {
    ++lineNumber;
    std::string_view begin = MarkerName(line, kUserBegin);
    std::string_view end = MarkerName(line, kUserEnd);
    if (!begin.empty()) {
      if (inside) {
        blocks.error = "line " + std::to_string(lineNumber) + ": marker \"" + std::string(begin) +
                       "\" begins inside \"" + open + "\"";
        return blocks;
      }
      if (blocks.code.count(begin) != 0) {
        blocks.error = "line " + std::to_string(lineNumber) + ": marker \"" + std::string(begin) +
                       "\" is used twice";
        return blocks;
      }
      open = begin;
      body.clear();
      inside = true;
    } else if (!end.empty()) {
      if (!inside || end != open) {
        blocks.error = "line " + std::to_string(lineNumber) + ": end marker \"" + std::string(end) +
                       "\" has no begin marker before it";
        return blocks;
      }
      blocks.order.push_back(open);
      blocks.code.emplace(open, body);
      inside = false;
    } else if (inside) {
      body += line;
    }
  }
  if (inside) blocks.error = "marker \"" + open + "\" has no end marker";
  return blocks;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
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
  std::size_t sei = text.find(" SEI();//开全局中断\r\n");
  if (sei != std::string::npos) inserts.emplace_back(sei, Markers("init_devices"));
  const std::string nop = "  NOP();\r\n";
  std::size_t loop = text.rfind(nop);
  if (loop != std::string::npos) inserts.emplace_back(loop + nop.size(), Markers("main_loop"));
  std::size_t macros = text.find("/*------宏定义------*/");
  if (macros != std::string::npos) {
    inserts.emplace_back(macros, Markers("includes") + "\r\n");
  }
  std::sort(inserts.begin(), inserts.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [at, markers] : inserts) text.insert(at, markers);
  return text;
}

UserCodeMerge MergeUserCode(const std::string& newText, const std::string& oldText, bool force) {
  UserCodeMerge merge;
  Blocks old = ReadBlocks(oldText);
  if (!old.error.empty()) {
    merge.error = old.error;
    return merge;
  }
  if (old.order.empty() && !force) {
    merge.error =
        "it has no megainit user-code markers, so its code cannot be kept (--force replaces it)";
    return merge;
  }
  std::map<std::string, bool, std::less<>> placed;
  for (std::string_view line : Lines(newText)) {
    merge.text += line;
    std::string_view begin = MarkerName(line, kUserBegin);
    if (begin.empty()) continue;
    auto found = old.code.find(begin);
    if (found == old.code.end()) continue;
    merge.text += found->second;
    placed[found->first] = true;
  }
  std::string kept;
  for (const std::string& name : old.order) {
    const std::string& code = old.code[name];
    if (placed.count(name) != 0 || IsBlank(code)) continue;
    merge.orphans.push_back(name);
    kept += "//megainit-orphan " + name + "\r\n";
    for (std::string_view line : Lines(code)) kept += "//" + std::string(line);
    if (code.back() != '\n') kept += "\r\n";
  }
  // What earlier regenerations kept stays, before what this one adds.
  std::size_t earlier = oldText.find(kOrphanHead);
  if (earlier != std::string::npos) {
    kept.insert(0, oldText.substr(earlier + std::char_traits<char>::length(kOrphanHead)));
  }
  if (!kept.empty()) merge.text += std::string(kOrphanHead) + kept;
  merge.ok = true;
  return merge;
}

}  // namespace megainit
