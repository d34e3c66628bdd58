// What megainit_simrun saw a firmware do in simavr (see SimRun.cpp for the lines it
// prints), and how to run it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace megainit::test {

// From a raised flag to the first instruction of its handler: the chip's response (4) and
// the jump of the vector table (3).
inline constexpr double kInterruptResponseCycles = 7;

struct SimTrace {
  struct Write {
    std::uint16_t addr;
    std::uint8_t value;
    std::uint64_t cycle;
  };
  struct Interrupt {
    int vector;
    bool running;  // false: the flag (pending) changed; true: the handler was entered or left
    bool on;
    std::uint64_t cycle;
  };
  struct Output {
    char timer;
    char comp;
    bool level;
    std::uint64_t cycle;
  };
  struct LastWrite {
    std::uint8_t value;
    unsigned writes;
    std::optional<std::uint8_t> bit7Set;  // the last value written with bit 7 set
    std::optional<std::uint8_t> bit7Clear;
  };

  bool ran = false;  // the harness ran and its output was read
  std::string error;
  std::optional<std::uint64_t> mainLoop;  // the first time it was reached
  std::vector<std::uint64_t> restarts;    // each time the chip started over
  std::optional<std::uint64_t> crash;
  std::optional<std::uint64_t> asleep;  // the core slept with interrupts off: the run ended
  std::uint64_t end = 0;
  std::map<std::uint16_t, LastWrite> registers;  // before the main loop
  std::vector<Write> writes;                     // after it
  std::vector<Interrupt> interrupts;
  std::vector<Output> outputs;
  std::vector<std::uint64_t> watchdogResets;       // WDR instructions the firmware ran
  std::map<std::string, std::uint16_t> variables;  // those SimOptions::read names, at the end

  // Cycles at which a vector's flag was raised, after the main loop.
  std::vector<std::uint64_t> Raised(int vector) const;
  // Whether the vector's handler was ever entered after the main loop.
  bool Entered(int vector) const;
  // The most cycles one run of the vector's handler took; 0 when it never ran.
  double LongestHandler(int vector) const;
  // Whether no restart lies between two cycles, so that their interval is the firmware's.
  bool SameRun(std::uint64_t a, std::uint64_t b) const;
  // The share of the cycles after the main loop spent in interrupt handlers, their
  // response included.
  double BusyShare() const;
};

// Parses the harness's lines; a line it does not know makes error non-empty.
SimTrace ParseSimTrace(const std::string& text);

struct SimOptions {
  std::uint64_t after = 0;  // cycles to run on past the main loop
  std::uint64_t budget = 60'000'000;
  std::vector<std::string> highPins;  // e.g. "D2": driven high from outside
  // The analog supply, reference and inputs in millivolts (0: simavr's own).
  std::uint32_t vccMv = 0;
  std::uint32_t arefMv = 0;
  std::vector<std::pair<int, std::uint32_t>> adcMv;  // channel, millivolts
  std::vector<std::string> read;                     // 16-bit variables to read at the end
};

// Whether the harness was built (it needs simavr, libsimavr-dev).
bool SimulatorAvailable();

// At the top of a test that simulates: without the harness the test is skipped.
#define MEGAINIT_SKIP_WITHOUT_SIMAVR()                                                  \
  do {                                                                                  \
    if (!::megainit::test::SimulatorAvailable()) GTEST_SKIP() << "simavr not built in"; \
  } while (false)

// Runs megainit_simrun on a firmware.
SimTrace RunSimulation(const std::filesystem::path& elf, const std::string& mcu, std::uint32_t hz,
                       const SimOptions& options);

}  // namespace megainit::test
