// The chip as the live pinout draws it: every pin of the selected device's DIP package,
// what uses it (the PORT page's direction and pull-up, each page's functions) and the
// worst finding of the check about it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/PinMap.h"

namespace megainit {

enum class FindingLevel { kError, kWarning, kInfo };

// How a pin is used, as the drawing colours it.
enum class PinKind { kUnused, kOutput, kInput, kAnalog, kBus };

struct PinUser {
  std::string function;  // "OC0", "PORT"
  std::string page;      // tab title
  std::string how;       // "输出", "输入(上拉)"
  PinKind kind = PinKind::kUnused;
};

struct ChipPin {
  int number = 0;                     // on the package, from 1
  std::optional<PortPin> port;        // none for the supply, reset, crystal and AREF pins
  std::string name;                   // "PB3", "VCC"
  std::string functions;              // the alternate functions the device has there: "OC0/AIN1"
  std::vector<PinUser> users;         // in claim order, the PORT page's last
  PinKind kind = PinKind::kUnused;    // the first user's
  std::optional<FindingLevel> worst;  // the most severe finding about the pin
};

// The device's package's pins, numbered 1 to 28 or 40, nobody using them.
std::vector<ChipPin> EmptyPackage(const Device& device);

}  // namespace megainit
