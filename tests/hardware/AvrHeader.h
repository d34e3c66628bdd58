// What avr-libc's <avr/io.h> says about one device: register addresses, bit numbers and
// vector numbers, read from the preprocessor's macro list. The hardware suite builds its
// expectations from these data-sheet names, not from the program's own tables, and a
// register or bit the device lacks simply is not there.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace megainit::test {

class AvrHeader {
 public:
  // device: "M8", "M16" or "M32". Runs avr-gcc, with the preprocessor options given;
  // Loaded() is false when that fails.
  explicit AvrHeader(const std::string& device, const std::string& options = "");

  bool Loaded() const { return !macros_.empty(); }
  const std::string& Mcu() const { return mcu_; }

  // Data-space address of an 8-bit register ("TCCR0" -> 0x53).
  std::optional<std::uint16_t> Address(const std::string& reg) const;
  // Bit number of a bit name ("WGM01" -> 3; "PORTA7" -> 7 through its alias).
  std::optional<int> Bit(const std::string& bit) const;
  // Vector number of an interrupt, counted from 0 for RESET ("TIMER0_OVF" -> 9 on M16).
  std::optional<int> Vector(const std::string& name) const;
  // Every vector number some *_vect_num macro gives, ascending, each once.
  std::vector<int> VectorNumbers() const;
  bool Defined(const std::string& name) const { return macros_.contains(name); }

 private:
  std::optional<long> Number(const std::string& name, int depth = 0) const;

  std::string mcu_;
  std::map<std::string, std::string> macros_;
};

// The avr-gcc -mmcu name of a device text.
std::string McuOf(const std::string& device);

}  // namespace megainit::test
