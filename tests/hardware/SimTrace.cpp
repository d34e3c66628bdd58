/*
 * Runs the simulator harness as a child process and turns what it prints into a SimTrace that
 * tests can question. RunSimulation builds the command, reads the whole output and passes it to
 * ParseSimTrace, which files each line by its first word and sets ran only when it found no error.
 * The query methods scan the event lists in printed order and change nothing. A list may end early
 * because the harness limits the lines per stream, so a late gap does not prove that nothing
 * happened.
 */
#include "hardware/SimTrace.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>

namespace megainit::test {

// Only the rise counts, as clearing a flag has its own entry with on false. An interval between
// two of these cycles is meaningful only where SameRun holds for them.
std::vector<std::uint64_t> SimTrace::Raised(int vector) const {
  std::vector<std::uint64_t> cycles;
  for (const Interrupt& i : interrupts) {
    if (i.vector == vector && !i.running && i.on) cycles.push_back(i.cycle);
  }
  return cycles;
}

bool SimTrace::Entered(int vector) const {
  for (const Interrupt& i : interrupts) {
    if (i.vector == vector && i.running && i.on) return true;
  }
  return false;
}

// Pairs an entry with the next exit of the same vector: entries at 100 and 300 with exits at 160
// and 340 give 60. A handler still running at the end is left out, and the response cycles are not
// added, unlike in BusyShare.
double SimTrace::LongestHandler(int vector) const {
  // A flag and a cycle rather than std::optional: GCC 12 sees the optional as maybe
  // uninitialised when optimising for size.
  double longest = 0;
  bool inside = false;
  std::uint64_t enteredAt = 0;
  for (const Interrupt& i : interrupts) {
    if (i.vector != vector || !i.running) continue;
    if (i.on) {
      inside = true;
      enteredAt = i.cycle;
    } else if (inside) {
      longest = std::max(longest, static_cast<double>(i.cycle - enteredAt));
      inside = false;
    }
  }
  return longest;
}

// A restart at b parts the two cycles, one at a does not: with a restart at 500, 500 and 900 share
// a run, 400 and 500 do not.
bool SimTrace::SameRun(std::uint64_t a, std::uint64_t b) const {
  for (std::uint64_t r : restarts) {
    if (r > a && r <= b) return false;
  }
  return true;
}

double SimTrace::BusyShare() const {
  if (!mainLoop) return 0;
  // The lines stop after a number of events per vector: judge the span they all cover.
  std::map<int, std::uint64_t> lastExit;
  for (const Interrupt& i : interrupts) {
    if (i.running && !i.on) lastExit[i.vector] = i.cycle;
  }
  if (lastExit.empty()) return 0;
  // Last exits at 9000 and 5000 end the span at 5000. With the main loop at 1000, a handler run
  // from 2000 to 2093 adds 93 + 7 = 100 of 4000 cycles, a share of 0.025.
  std::uint64_t until = UINT64_MAX;
  for (const auto& [vector, cycle] : lastExit) until = std::min(until, cycle);
  // Keeps the unsigned difference in the divisor from wrapping or being zero.
  if (until <= *mainLoop) return 0;
  double busy = 0;
  std::map<int, std::uint64_t> entered;
  for (const Interrupt& i : interrupts) {
    if (!i.running || i.cycle > until) continue;
    if (i.on) {
      entered[i.vector] = i.cycle;
    } else if (auto it = entered.find(i.vector); it != entered.end()) {
      busy += static_cast<double>(i.cycle - it->second) + kInterruptResponseCycles;
      entered.erase(it);
    }
  }
  return busy / static_cast<double>(until - *mainLoop);
}

SimTrace ParseSimTrace(const std::string& text) {
  SimTrace trace;
  std::istringstream lines(text);
  std::string line;
  bool ended = false;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    bool ok = true;
    if (kind == "mainloop") {
      std::uint64_t cycle;
      ok = static_cast<bool>(in >> cycle);
      // The line comes again when the loop is reached after a restart; the first cycle stays.
      if (!trace.mainLoop) trace.mainLoop = cycle;
    } else if (kind == "nomainloop") {
      // the budget ran out first: mainLoop stays empty
    } else if (kind == "reg" || kind == "write") {
      unsigned addr, value;
      std::uint64_t n;
      // The last number is decimal: a write count for reg, a cycle for write.
      ok = static_cast<bool>(in >> std::hex >> addr >> value >> std::dec >> n);
      if (kind == "reg") {
        std::string set, clear;
        ok = ok && static_cast<bool>(in >> set >> clear);
        auto byte = [](const std::string& text) -> std::optional<std::uint8_t> {
          if (text == "--") return std::nullopt;
          return static_cast<std::uint8_t>(std::stoul(text, nullptr, 16));
        };
        if (ok) {
          trace.registers[static_cast<std::uint16_t>(addr)] = {
              static_cast<std::uint8_t>(value), static_cast<unsigned>(n), byte(set), byte(clear)};
        }
      } else {
        trace.writes.push_back(
            {static_cast<std::uint16_t>(addr), static_cast<std::uint8_t>(value), n});
      }
    } else if (kind == "int") {
      int vector, on;
      std::string what;
      std::uint64_t cycle;
      ok = static_cast<bool>(in >> vector >> what >> on >> cycle) &&
           (what == "pending" || what == "running");
      trace.interrupts.push_back({vector, what == "running", on != 0, cycle});
    } else if (kind == "oc") {
      char timer, comp;
      int level;
      std::uint64_t cycle;
      ok = static_cast<bool>(in >> timer >> comp >> level >> cycle);
      trace.outputs.push_back({timer, comp, level != 0, cycle});
    } else if (kind == "restart") {
      std::uint64_t cycle;
      ok = static_cast<bool>(in >> cycle);
      trace.restarts.push_back(cycle);
    } else if (kind == "wdr") {
      std::uint64_t cycle;
      ok = static_cast<bool>(in >> cycle);
      trace.watchdogResets.push_back(cycle);
    } else if (kind == "crash" || kind == "sleep") {
      // The harness still prints its end line after these, so ran becomes true and a test has to
      // look at crash and asleep itself.
      std::uint64_t cycle;
      ok = static_cast<bool>(in >> cycle);
      (kind == "crash" ? trace.crash : trace.asleep) = cycle;
    } else if (kind == "var") {
      std::string name;
      unsigned value;
      ok = static_cast<bool>(in >> name >> value);
      trace.variables[name] = static_cast<std::uint16_t>(value);
    } else if (kind == "end") {
      ok = static_cast<bool>(in >> trace.end);
      ended = true;
    } else {
      ok = false;
    }
    if (!ok) {
      trace.error = "unreadable harness line: " + line;
      return trace;
    }
  }
  // Output cut off between two lines parses without complaint; only the missing end line gives it
  // away.
  if (!ended) trace.error = "the harness stopped without its end line";
  trace.ran = trace.error.empty();
  return trace;
}

bool SimulatorAvailable() {
  return !std::string_view(MEGAINIT_SIMRUN_PATH).empty();
}

SimTrace RunSimulation(const std::filesystem::path& elf, const std::string& mcu, std::uint32_t hz,
                       const SimOptions& options) {
  // The quotes keep a path with spaces in one argument. No --events is passed, so the harness's
  // own limit of 48 lines per stream applies.
  std::string command = std::string(MEGAINIT_SIMRUN_PATH) + " '" + elf.string() + "' --mcu " + mcu +
                        " --hz " + std::to_string(hz) + " --after " +
                        std::to_string(options.after) + " --budget " +
                        std::to_string(options.budget);
  for (const std::string& pin : options.highPins) command += " --high " + pin;
  if (options.vccMv != 0) command += " --vcc " + std::to_string(options.vccMv);
  if (options.arefMv != 0) command += " --aref " + std::to_string(options.arefMv);
  for (const auto& [channel, mv] : options.adcMv) {
    command += " --adc " + std::to_string(channel) + ":" + std::to_string(mv);
  }
  for (const std::string& name : options.read) command += " --read " + name;
  // Messages on stderr join the text, so a harness complaint ends up in error as an unreadable
  // line.
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  SimTrace trace;
  if (pipe == nullptr) {
    trace.error = "cannot run " + command;
    return trace;
  }
  std::string text;
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  int status = pclose(pipe);
  trace = ParseSimTrace(text);
  // A parse error is kept, being the more exact one; the exit status matters only when the text
  // parsed well.
  if (status != 0 && trace.error.empty()) trace.error = "harness failed: " + text;
  if (!trace.error.empty()) trace.ran = false;
  return trace;
}

}  // namespace megainit::test
