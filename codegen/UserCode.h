// Regeneration that keeps the user's code: the generated text carries marker lines
// around each place a user writes code, and what stands between a pair of markers in
// the old file is carried into the new text by the marker's name.
#pragma once

#include <string>
#include <vector>

namespace megainit {

inline constexpr const char* kUserBegin = "//megainit-user-begin ";
inline constexpr const char* kUserEnd = "//megainit-user-end ";

// Adds the marker pairs to a complete ICC text (before any dialect rewrite): "includes"
// after the include lines, one named after each interrupt handler before its closing
// brace, "init_devices" before interrupts are enabled there, "main_loop" in the loop.
std::string AddUserCodeMarkers(const std::string& iccText);

// A new text with markers as it is written when there is no old file: ended by the
// checksum line of its lines, so that later edits outside the markers can be found.
std::string WithChecksumLine(const std::string& newText);

struct UserCodeMerge {
  bool ok = false;
  std::string text;                  // the new text with the old code between its markers
  std::string error;                 // why the old text cannot be merged
  std::vector<std::string> orphans;  // names whose marker is gone: kept commented out at the end
  std::vector<int> codeLines;        // the lines of oldText (from 1) whose text is carried over
  std::string forced;                // what force let pass: edits outside the markers replaced
};

// Carries the code between the markers of oldText into newText and ends the text with
// the checksum line of its generated lines. Refused unless force is set: an old text
// without any marker (then nothing of it is carried over), one whose generated lines
// were edited or that has no checksum line (the edits are replaced). Refused always: a
// marker without its end or without a name, a name used twice, a begin inside a block.
// The kept-code heading counts only outside the blocks: inside one it is the user's code.
UserCodeMerge MergeUserCode(const std::string& newText, const std::string& oldText, bool force);

}  // namespace megainit
