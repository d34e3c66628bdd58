// The avr-gcc dialect, as a plain text rewrite of the complete ICC source.
#pragma once

#include <string>

#include "core/Device.h"

namespace megainit {

// The text must be what SourceAssembler::Finish produced for the same device.
std::string TranslateToGcc(const std::string& iccText, const Device& device);

}  // namespace megainit
