/*
 * Turns the macro list that avr-gcc prints for <avr/io.h> into a map from name to text, and
 * answers lookups about one device from it. The constructor fills the map once; the lookups leave
 * it unchanged and interpret a stored text only when asked, following aliases from one macro to
 * the next. A single name the device lacks, or a text of another form, comes back as an empty
 * optional.
 */
#include "hardware/AvrHeader.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace megainit::test {

// A text other than M8 or M16 falls through to atmega32, with no error for an unknown device.
std::string McuOf(const std::string& device) {
  if (device == "M8") return "atmega8";
  if (device == "M16") return "atmega16";
  return "atmega32";
}

AvrHeader::AvrHeader(const std::string& device, const std::string& options) : mcu_(McuOf(device)) {
  std::string command = "echo '#include <avr/io.h>' | avr-gcc -mmcu=" + mcu_ + " " + options +
                        " -E -dM -x c - 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return;
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  // Returning before the parsing leaves macros_ empty, which is how Loaded() reports the failure.
  // The status is that of avr-gcc, the last command of the pipeline.
  if (pclose(pipe) != 0) return;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // "#define NAME VALUE"; function-like macros are of no use here.
    if (line.rfind("#define ", 0) != 0) continue;
    std::size_t nameEnd = line.find_first_of(" (", 8);
    if (nameEnd == std::string::npos || line[nameEnd] == '(') continue;
    macros_[line.substr(8, nameEnd - 8)] = line.substr(nameEnd + 1);
  }
}

std::optional<long> AvrHeader::Number(const std::string& name, int depth) const {
  auto it = macros_.find(name);
  if (it == macros_.end() || depth > 4) return std::nullopt;
  const std::string& value = it->second;
  char* end = nullptr;
  long number = std::strtol(value.c_str(), &end, 0);
  // The whole text must be a number; base 0 takes both 7 and 0x07. With anything left over, the
  // text is looked up as a macro name in turn, and the depth limit ends a chain that loops.
  if (end != value.c_str() && *end == '\0') return number;
  return Number(value, depth + 1);  // an alias: PORTA7 -> PA7
}

std::optional<std::uint16_t> AvrHeader::Address(const std::string& reg) const {
  auto it = macros_.find(reg);
  for (int depth = 0; it != macros_.end() && depth < 4; ++depth) {
    auto alias = macros_.find(it->second);  // GICR -> GIMSK on the ATmega32
    if (alias == macros_.end()) break;
    it = alias;
  }
  if (it == macros_.end()) return std::nullopt;
  const std::string& value = it->second;
  // _SFR_IO8(0x33) is I/O address 0x33, data address 0x53; _SFR_MEM8(0x60) is 0x60.
  for (auto [form, offset] : {std::pair{"_SFR_IO8(", 0x20}, std::pair{"_SFR_MEM8(", 0}}) {
    std::string prefix = form;
    if (value.rfind(prefix, 0) == 0) {
      // strtol stops at the closing parenthesis, so the macro's argument alone is read.
      return static_cast<std::uint16_t>(std::strtol(value.c_str() + prefix.size(), nullptr, 0) +
                                        offset);
    }
  }
  return std::nullopt;
}

std::optional<int> AvrHeader::Bit(const std::string& bit) const {
  std::optional<long> number = Number(bit);
  if (!number || *number < 0 || *number > 7) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<int> AvrHeader::Vector(const std::string& name) const {
  std::optional<long> number = Number(name + "_vect_num");
  if (!number) return std::nullopt;
  return static_cast<int>(*number);
}

std::vector<int> AvrHeader::VectorNumbers() const {
  std::set<int> numbers;
  const std::string suffix = "_vect_num";
  for (const auto& [name, value] : macros_) {
    // The set sorts the numbers and merges vectors that have two names.
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
      if (std::optional<long> number = Number(name)) numbers.insert(static_cast<int>(*number));
    }
  }
  return {numbers.begin(), numbers.end()};
}

}  // namespace megainit::test
