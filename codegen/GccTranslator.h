// The avr-gcc dialect, as a plain text rewrite of the complete ICC source.
#pragma once

#include <string>

namespace megainit {

// The text must be what SourceAssembler::Finish produced for the same device.
std::string TranslateToGcc(const std::string& iccText, const std::string& device);

}  // namespace megainit
