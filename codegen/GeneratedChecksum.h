// The last line of a file written to keep the user's code records the lines this
// program generated, so that a later regeneration can tell whether the user edited any
// of them: text the new file would silently drop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace megainit {

inline constexpr const char* kChecksumHead = "//megainit-generated ";

struct NumberedLine {
  int number;  // from 1, in the file
  std::string_view text;
};

// The checksum line (with its line end) of the generated lines of a file. Line ends and
// trailing blanks do not count: an editor that changes them loses no code.
std::string ChecksumLine(const std::vector<std::string_view>& generated);

// Empty when the generated lines of a file are those its checksum line was written for;
// else why not, naming the first line that differs (endLine when lines are missing at
// the end).
std::string FindEditedLine(std::string_view checksumLine, int checksumLineNumber,
                           const std::vector<NumberedLine>& generated, int endLine);

}  // namespace megainit
