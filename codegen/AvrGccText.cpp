#include "codegen/AvrGccText.h"

#include "codegen/SourceAssembler.h"

namespace megainit {
namespace {

// Every occurrence of head + tail, found by its tail (rarer than the head's first
// letter, so the text is searched fast), becomes with.
void ReplaceAll(std::string& text, std::string_view head, std::string_view tail,
                std::string_view with) {
  for (std::size_t at = text.find(tail, head.size()); at != std::string::npos;
       at = text.find(tail, at)) {
    std::size_t start = at - head.size();
    if (text.compare(start, head.size(), head) != 0) {
      at += 1;
      continue;
    }
    text.replace(start, head.size() + tail.size(), with);
    at = start + with.size();
  }
}

// "SEI()" becomes "sei()" and "CLI()" "cli()", in place and in one search for "I()".
void LowerInterruptMacros(std::string& text) {
  for (std::size_t at = text.find("I()", 2); at != std::string::npos;
       at = text.find("I()", at + 3)) {
    if (text.compare(at - 2, 2, "SE") != 0 && text.compare(at - 2, 2, "CL") != 0) continue;
    for (std::size_t k = at - 2; k <= at; ++k) text[k] = static_cast<char>(text[k] - 'A' + 'a');
  }
}

// The first blank of every line that begins with one becomes a TAB (in place: lines are
// found by their line feed).
void IndentWithTabs(std::string& text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at > 0 && text[at - 1] == '\r' && at + 1 < text.size() && text[at + 1] == ' ') {
      text[at + 1] = '\t';
    }
  }
}

}  // namespace

std::size_t IccHeadLength(const Device& device) {
  return IccIncludeLines(device).size() + 8;
}

void FinishAvrGccText(std::string& text, std::size_t from, std::string_view addedMacros) {
  LowerInterruptMacros(text);
  ReplaceAll(text, "void ", "main(void)", "int main(void)");
  std::size_t lastBrace = text.rfind('}');
  if (lastBrace != std::string::npos) text.insert(lastBrace, " return 0;\r\n");
  IndentWithTabs(text);
  std::size_t uint = text.find("uint", from);
  if (uint != std::string::npos) {
    std::size_t lineEnd = text.find("\r\n", uint);
    if (lineEnd != std::string::npos) text.insert(lineEnd + 2, addedMacros);
  }
}

}  // namespace megainit
