// The avr-gcc dialect as avr-libc 2.x users write it: ISR(NAME_vect) heads with the
// device header's vector names, only <avr/io.h> and <avr/interrupt.h>, nothing
// deprecated. Opt-in (megainit-cli --dialect isr); the window's GCC text is unchanged.
#pragma once

#include <string>

#include "core/Device.h"

namespace megainit {

// The avr-libc vector name ("TIMER0_OVF_vect") of a vector number as the renumbered
// ICC text of the device holds it (reset is 1); empty for a number the device lacks.
std::string IsrVectorName(int vector, const Device& device);

// The text must be what SourceAssembler::Finish produced for the same device.
std::string TranslateToIsr(const std::string& iccText, const Device& device);

}  // namespace megainit
