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

struct UserCodeMerge {
  bool ok = false;
  std::string text;                  // the new text with the old code between its markers
  std::string error;                 // why the old text cannot be merged
  std::vector<std::string> orphans;  // names whose marker is gone: kept commented out at the end
};

// Carries the code between the markers of oldText into newText. An old text without
// any marker is refused unless force is set (then nothing of it is carried over); a
// marker without its end, or a name used twice, is refused always.
UserCodeMerge MergeUserCode(const std::string& newText, const std::string& oldText, bool force);

}  // namespace megainit
