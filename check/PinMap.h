// Which pin of each device's DIP package carries which alternate function (the data
// sheets' pin configurations: the 40-pin ATmega16/32, the 28-pin ATmega8).
#pragma once

#include <optional>
#include <string>

#include "core/Device.h"
#include "core/PinUse.h"

namespace megainit {

struct PortPin {
  int port = 0;  // 0 A, 1 B, 2 C, 3 D
  int bit = 0;
  friend bool operator==(const PortPin&, const PortPin&) = default;
  friend auto operator<=>(const PortPin&, const PortPin&) = default;
};

// The pin, or none where the device (or its DIP package) lacks the function: the
// ATmega8 has no OC0, INT2, ADC6/ADC7 (TQFP only), and no TOSC pins of their own
// (they are XTAL1/XTAL2).
std::optional<PortPin> PinOf(PinFunction function, const Device& device);

const char* PinFunctionName(PinFunction function);  // "OC1A"
std::string PinName(PortPin pin);                   // "PD5"
// The DIP pin number ("PD5" is pin 19 of the ATmega32).
int PackagePin(PortPin pin, const Device& device);
// The alternate functions the device has on the pin, as its data sheet names them
// ("OC0/AIN1"); empty for none.
std::string FunctionsAt(PortPin pin, const Device& device);

}  // namespace megainit
