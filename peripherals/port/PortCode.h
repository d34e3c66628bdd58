#pragma once

#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/port/PortSettings.h"

namespace megainit {

// port_init: PORTx before DDRx of each port; the ATmega8 has no port A.
CodeFragment GeneratePortCode(const PortSettings& settings, const Device& device);

}  // namespace megainit
