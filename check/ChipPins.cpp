/*
 * Builds the blank pinout that the check later fills with users and findings. Port pins are placed
 * first from the device's pin map, then the supply and other fixed pins are named from a table for
 * the package. The result is kept for each package, and callers receive a copy of it.
 */
#include "check/ChipPins.h"

#include <array>

namespace megainit {
namespace {

struct FixedPin {
  int number;
  const char* name;
};

// The pins that are no port pins, by package.
constexpr std::array<FixedPin, 8> kDip40Fixed{{{9, "RESET"},
                                               {10, "VCC"},
                                               {11, "GND"},
                                               {12, "XTAL2"},
                                               {13, "XTAL1"},
                                               {30, "AVCC"},
                                               {31, "GND"},
                                               {32, "AREF"}}};
// Shorter than the 40-pin table because RESET and the crystal pins of the ATmega8 are port pins
// (PC6, PB6, PB7): 23 port pins and these 5 make 28.
constexpr std::array<FixedPin, 5> kDip28Fixed{
    {{7, "VCC"}, {8, "GND"}, {20, "AVCC"}, {21, "AREF"}, {22, "GND"}}};

std::vector<ChipPin> BuildPackage(const Device& device) {
  const bool dip28 = device.package == DipPackage::k28Pin;
  std::vector<ChipPin> pins(dip28 ? 28 : 40);
  for (std::size_t i = 0; i < pins.size(); ++i) pins[i].number = static_cast<int>(i) + 1;
  for (int port = 0; port < 4; ++port) {
    for (int bit = 0; bit < 8; ++bit) {
      const PortPin pin{port, bit};
      const int number = PackagePin(pin, device);
      // 0 means the package has no such port pin; without this test the index below would wrap
      // around.
      if (number == 0) continue;
      ChipPin& p = pins[static_cast<std::size_t>(number - 1)];
      p.port = pin;
      p.name = PinName(pin);
      p.functions = FunctionsAt(pin, device);
    }
  }
  auto fixed = [&pins](const auto& table) {
    // Only the name is set: port stays empty, which is how later code tells these pins from port
    // pins.
    for (const FixedPin& f : table) pins[static_cast<std::size_t>(f.number - 1)].name = f.name;
  };
  if (dip28) {
    fixed(kDip28Fixed);
  } else {
    fixed(kDip40Fixed);
  }
  return pins;
}

}  // namespace

// Built once a package (the pin map is the package's): the check asks for it after every
// action.
std::vector<ChipPin> EmptyPackage(const Device& device) {
  static const std::vector<ChipPin> dip28 = BuildPackage(DeviceOf("M8"));
  static const std::vector<ChipPin> dip40 = BuildPackage(Atmega32());
  return device.package == DipPackage::k28Pin ? dip28 : dip40;
}

}  // namespace megainit
