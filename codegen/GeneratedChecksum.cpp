/*
 * Fingerprints generated lines and later finds where they changed. ChecksumLine writes a 16-digit
 * hex hash of all lines, a blank and two characters per line; FindEditedLine recomputes both from
 * the lines now in the file. It compares the per-line characters first because they can name a
 * line, the whole hash last because it cannot. Both sides hash through Trimmed, so they agree on
 * what counts as a change.
 */
#include "codegen/GeneratedChecksum.h"

#include <cstdint>
#include <cstdio>

namespace megainit {
namespace {

// Two characters a line: 12 bits of its hash are enough to find the first edited line;
// the 64-bit hash of all lines is what detects an edit.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kHexDigits = 16;

std::string_view Trimmed(std::string_view line) {
  std::size_t end = line.find_last_not_of(" \t\r\n");
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

// FNV-1a.
std::uint64_t Hash(std::string_view text, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string LineDigits(std::string_view line) {
  std::uint64_t hash = Hash(Trimmed(line));
  return {kDigits[hash & 63], kDigits[(hash >> 6) & 63]};
}

template <typename Lines, typename Text>
std::uint64_t WholeHash(const Lines& lines, Text text) {
  std::uint64_t hash = Hash("");
  // The line feed keeps line boundaries in the hash: "ab", "c" and "a", "bc" are hashed as
  // different text.
  for (const auto& line : lines) hash = Hash("\n", Hash(Trimmed(text(line)), hash));
  return hash;
}

std::string Hex(std::uint64_t value) {
  char buffer[kHexDigits + 1];
  // Zero padding fixes the width at 16, so the blank lands at index 16, where FindEditedLine
  // expects it.
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::string LineName(int number) {
  return "line " + std::to_string(number);
}

}  // namespace

std::string ChecksumLine(const std::vector<std::string_view>& generated) {
  std::string line =
      kChecksumHead + Hex(WholeHash(generated, [](std::string_view l) { return l; }));
  line += ' ';
  for (std::string_view text : generated) line += LineDigits(text);
  return line + "\r\n";
}

std::string FindEditedLine(std::string_view checksumLine, int checksumLineNumber,
                           const std::vector<NumberedLine>& generated, int endLine) {
  // The line must begin with kChecksumHead: substr throws on a shorter one.
  std::string_view recorded = Trimmed(checksumLine.substr(std::string_view(kChecksumHead).size()));
  if (recorded.size() < kHexDigits + 1 || recorded[kHexDigits] != ' ' ||
      (recorded.size() - kHexDigits - 1) % 2 != 0) {
    return LineName(checksumLineNumber) + ": the \"" + std::string(Trimmed(kChecksumHead)) +
           "\" line is damaged";
  }
  std::string_view digits = recorded.substr(kHexDigits + 1);
  const std::string edited = " was edited outside the markers";
  for (std::size_t i = 0; i < generated.size(); ++i) {
    // Lines past the recorded digits count as added: with six digits, the fourth line (i = 3) is
    // reported.
    if (2 * i >= digits.size() || digits.substr(2 * i, 2) != LineDigits(generated[i].text)) {
      return LineName(generated[i].number) + edited;
    }
  }
  if (2 * generated.size() < digits.size()) {
    return LineName(endLine) + ": generated lines were removed before it";
  }
  // Catches an edited line that happens to keep its 12 bits; no line can be named then.
  if (recorded.substr(0, kHexDigits) !=
      Hex(WholeHash(generated, [](const NumberedLine& l) { return l.text; }))) {
    return "the generated lines were edited outside the markers";
  }
  return {};
}

}  // namespace megainit
