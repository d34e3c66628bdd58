#pragma once

#include <cstdint>
#include <string>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "peripherals/watchdog/WatchdogSettings.h"

namespace megainit {

// The value watchdog_init writes to WDTCR: WDE and WDP2:0. A prescaler index outside
// 0-7 counts as 0, the list's first item.
std::uint8_t WatchdogControlValue(const WatchdogSettings& settings);

// Every piece is optional: watchdog_init when the watchdog is enabled, the EEPROM-ready
// stub (ICC pragma form, ATmega32 vector), then e2prom_read, e2prom_write, e2prom_reads
// and e2prom_writes as chosen, with their declarations. A multi-byte function brings its
// single-byte one along, which it calls. Where the device asks for it (the ATmega8)
// watchdog_init changes the prescaler through the timed WDCE sequence.
CodeFragment GenerateWatchdogCode(const WatchdogSettings& settings, const Device& device);

}  // namespace megainit
