// Whole-file assembly of the generated source, in the ICC dialect.
#pragma once

#include <string>

#include "core/Device.h"

namespace megainit {

// The include lines, as the ICC text begins before its four line ends.
std::string IccIncludeLines(const Device& device);

class SourceAssembler {
 public:
  explicit SourceAssembler(const Device& device);

  // Declarations of helper functions, in call order.
  void AppendPrototype(const std::string& text) { prototypes_ += text; }
  void AppendFragment(const std::string& text) { fragments_ += text; }
  // A line of init_devices, e.g. " port_init();\r\n".
  void AppendCallLine(const std::string& line) { initDevices_ += line; }

  // The complete ICC text: head sections, fragments, init_devices and main, with the
  // interrupt vectors renumbered for the device.
  std::string Finish() const;

 private:
  const Device& device_;
  std::string prototypes_;
  std::string fragments_;
  std::string initDevices_;
};

// Rewrites the ATmega32 vector numbers of the "#pragma interrupt_handler" lines into
// the device's; a number the device has no vector for stays.
std::string RenumberVectors(std::string text, const Device& device);

}  // namespace megainit
