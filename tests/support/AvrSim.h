// Runs a linked AVR program in simavr, cycle by cycle, for claims about what the chip
// does with the registers the generated code writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace megainit::test {

struct AvrSimRun {
  bool loaded = false;    // false: no such program or simulated part
  int resets = 0;         // times the program restarted from address 0 (e.g. the watchdog)
  double firstReset = 0;  // simulated seconds until the first restart; 0 for none
};

// Whether the tests were built with simavr (libsimavr-dev).
bool SimavrAvailable();

// At the top of a test that simulates: without simavr the test is skipped, saying why.
#define MEGAINIT_SKIP_WITHOUT_SIMAVR()                                               \
  do {                                                                               \
    if (!::megainit::test::SimavrAvailable()) GTEST_SKIP() << "simavr not built in"; \
  } while (false)

// device: "M8", "M16" or "M32"; the program runs for `seconds` of simulated time.
AvrSimRun RunInSimavr(const std::filesystem::path& elf, const std::string& device,
                      std::uint32_t clockHz, double seconds);

}  // namespace megainit::test
