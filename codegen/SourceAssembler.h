// Whole-file assembly of the generated source, in the ICC dialect.
#pragma once

#include <string>

namespace megainit {

// The include lines, as the ICC text begins before its four line ends.
std::string IccIncludeLines(const std::string& device);

class SourceAssembler {
 public:
  explicit SourceAssembler(const std::string& device);

  // Declarations of helper functions, in call order.
  void AppendPrototype(const std::string& text) { prototypes_ += text; }
  void AppendFragment(const std::string& text) { fragments_ += text; }
  // A line of init_devices, e.g. " port_init();\r\n".
  void AppendCallLine(const std::string& line) { initDevices_ += line; }

  // The complete ICC text: head sections, fragments, init_devices and main, with the
  // interrupt vectors renumbered for the device.
  std::string Finish() const;

 private:
  std::string device_;
  std::string prototypes_;
  std::string fragments_;
  std::string initDevices_;
};

// Rewrites the ATmega32 vector numbers of the "#pragma interrupt_handler" lines into
// those of the ATmega16 ("M16") or ATmega8 ("M8"); other devices keep them.
std::string RenumberVectors(std::string text, const std::string& device);

}  // namespace megainit
