#include "check/ChipPins.h"

#include <array>

namespace megainit {
namespace {

struct FixedPin {
  int number;
  const char* name;
};

// The pins that are no port pins, by package.
constexpr std::array<FixedPin, 8> kM16Fixed{{{9, "RESET"},
                                             {10, "VCC"},
                                             {11, "GND"},
                                             {12, "XTAL2"},
                                             {13, "XTAL1"},
                                             {30, "AVCC"},
                                             {31, "GND"},
                                             {32, "AREF"}}};
constexpr std::array<FixedPin, 5> kM8Fixed{
    {{7, "VCC"}, {8, "GND"}, {20, "AVCC"}, {21, "AREF"}, {22, "GND"}}};

std::vector<ChipPin> BuildPackage(const std::string& device) {
  const bool m8 = device == "M8";
  std::vector<ChipPin> pins(m8 ? 28 : 40);
  for (std::size_t i = 0; i < pins.size(); ++i) pins[i].number = static_cast<int>(i) + 1;
  for (int port = 0; port < 4; ++port) {
    for (int bit = 0; bit < 8; ++bit) {
      const PortPin pin{port, bit};
      const int number = PackagePin(pin, device);
      if (number == 0) continue;
      ChipPin& p = pins[static_cast<std::size_t>(number - 1)];
      p.port = pin;
      p.name = PinName(pin);
      p.functions = FunctionsAt(pin, device);
    }
  }
  auto fixed = [&pins](const auto& table) {
    for (const FixedPin& f : table) pins[static_cast<std::size_t>(f.number - 1)].name = f.name;
  };
  if (m8) {
    fixed(kM8Fixed);
  } else {
    fixed(kM16Fixed);
  }
  return pins;
}

}  // namespace

// Built once a device: the check asks for it after every action.
std::vector<ChipPin> EmptyPackage(const std::string& device) {
  static const std::vector<ChipPin> m8 = BuildPackage("M8");
  static const std::vector<ChipPin> m16 = BuildPackage("M16");
  return device == "M8" ? m8 : m16;
}

}  // namespace megainit
