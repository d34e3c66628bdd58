// The watchdog and EEPROM record (key "dog"): seven signed 32-bit fields, little-endian.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct WatchdogSettings {
  static constexpr std::size_t kSize = 28;

  // The defaults are what a fresh page holds.
  std::int32_t enable = 0;     // the watchdog is started by watchdog_init
  std::int32_t prescaler = 0;  // WDP2:0, the index of 16K ... 2048K cycles
  std::int32_t read = 0;       // generate e2prom_read
  std::int32_t write = 0;      // e2prom_write
  std::int32_t reads = 0;      // e2prom_reads
  std::int32_t writes = 0;     // e2prom_writes
  std::int32_t readyIsr = 0;   // the EEPROM-ready interrupt stub

  Bytes Pack() const {
    return RecordWriter(kSize)
        .I32(enable)
        .I32(prescaler)
        .I32(read)
        .I32(write)
        .I32(reads)
        .I32(writes)
        .I32(readyIsr)
        .Take();
  }
  static WatchdogSettings Unpack(std::span<const std::uint8_t> bytes) {
    RecordReader r(bytes);
    WatchdogSettings s;
    s.enable = r.I32();
    s.prescaler = r.I32();
    s.read = r.I32();
    s.write = r.I32();
    s.reads = r.I32();
    s.writes = r.I32();
    s.readyIsr = r.I32();
    return s;
  }

  friend bool operator==(const WatchdogSettings&, const WatchdogSettings&) = default;
};

}  // namespace megainit
