// The watchdog and EEPROM record (key "dog"): seven signed 32-bit fields, little-endian.
#pragma once

#include <cstdint>
#include <span>

#include "core/Record.h"

namespace megainit {

struct WatchdogSettings {
  static constexpr std::size_t kSize = 28;
  friend bool operator==(const WatchdogSettings&, const WatchdogSettings&) = default;

  // The defaults are what a fresh page holds.
  std::int32_t enable = 0;     // the watchdog is started by watchdog_init
  std::int32_t prescaler = 0;  // WDP2:0, the index of 16K ... 2048K cycles
  std::int32_t read = 0;       // generate e2prom_read
  std::int32_t write = 0;      // e2prom_write
  std::int32_t reads = 0;      // e2prom_reads
  std::int32_t writes = 0;     // e2prom_writes
  std::int32_t readyIsr = 0;   // the EEPROM-ready interrupt stub

  // The fields in file order: the one list that packing and unpacking walk.
  static constexpr void Layout(auto& s, auto&& visit) {
    visit(s.enable, s.prescaler, s.read, s.write, s.reads, s.writes, s.readyIsr);
  }
  Bytes Pack() const { return PackRecord(*this); }
  static WatchdogSettings Unpack(RecordView bytes) { return UnpackRecord<WatchdogSettings>(bytes); }
};

}  // namespace megainit
