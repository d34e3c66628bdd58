/*
 * Takes one saved configuration from settings file to verdict in two steps. PrepareCase loads it
 * into a fresh window, generates both sources and collects what the pages claim; RunCase compiles
 * those sources, simulates the GCC firmware and holds the trace against the claims. Claims travel
 * in PreparedCase in generation order, which the register comparison relies on when two pages
 * write the same bits. Mismatches become findings rather than exceptions, and a step that leaves
 * nothing to work on returns early with the findings made so far.
 */
#include "hardware/CaseRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/SettingsFile.h"
#include "hardware/HardwarePage.h"
#include "hardware/SimavrLimits.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// Simulated cycles past the main loop, at most.
constexpr double kCycleBudget = 80e6;
constexpr const char* kWatchdogFirst =
    "the watchdog restarts the chip first: the main loop does not reset it";
constexpr const char* kLongerThanSimulated = "longer than the simulated time";

// Only the low byte is printed, which keeps the text at four characters and within the buffer.
std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
  return text;
}

// When the text has fewer lines than asked for, find gives npos, the loop stops and substr returns
// the whole text.
std::string FirstLines(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end + 1);
  return text.substr(0, end);
}

// A line of the generated source that a save and load changed: before, after.
using ChangedLine = std::pair<std::string, std::string>;

// The lines two texts of the same shape differ in; one pair for texts of other shapes.
std::vector<ChangedLine> ChangedLines(const std::string& a, const std::string& b) {
  auto split = [](const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  };
  std::vector<std::string> x = split(a), y = split(b);
  // With a line added or removed, comparing by index would report every shifted line after it, so
  // only the two line counts are given.
  if (x.size() != y.size()) {
    return {
        {"(" + std::to_string(x.size()) + " lines)", "(" + std::to_string(y.size()) + " lines)"}};
  }
  std::vector<ChangedLine> changed;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] != y[i]) changed.push_back({x[i], y[i]});
  }
  return changed;
}

// The INTn pins, held high from outside as pull-ups would, so that an input nobody
// drives does not trigger a low-level interrupt.
struct ExtIntPin {
  // Name of the interrupt's enable bit in GICR; the device's header decides through it whether the
  // input exists.
  const char* enable;
  const char* pin;  // simavr's port letter and bit
  const char* ddr;  // register and bit names of that pin
  const char* ddrBit;
  const char* port;
  const char* portBit;
  const char* sense0;  // ISC bits; nullptr where the input has no low-level sense
  const char* sense1;
};
constexpr ExtIntPin kExtIntPins[] = {
    {"INT0", "D2", "DDRD", "DDD2", "PORTD", "PD2", "ISC00", "ISC01"},
    {"INT1", "D3", "DDRD", "DDD3", "PORTD", "PD3", "ISC10", "ISC11"},
    {"INT2", "B2", "DDRB", "DDB2", "PORTB", "PB2", nullptr, nullptr},
};

// Why interrupt handlers cannot be timed in this firmware: an enabled external interrupt
// on a pin the firmware itself drives low.
std::string InterruptStarvation(const WrittenRegisters& written, const AvrHeader& header) {
  for (const ExtIntPin& p : kExtIntPins) {
    if (!header.Bit(p.enable) || !written.Bit("GICR", p.enable)) continue;
    if (!written.Bit(p.ddr, p.ddrBit) || written.Bit(p.port, p.portBit)) continue;
    // Both sense bits clear select the low level. INT2 has no such bits here, so it takes the
    // other reason, as does an INT0 or INT1 set to an edge.
    bool levelSense =
        p.sense0 != nullptr && !written.Bit("MCUCR", p.sense0) && !written.Bit("MCUCR", p.sense1);
    return levelSense ? "an enabled low-level external interrupt on a pin the firmware drives "
                        "low fires without end, on a chip too"
                      : kExtIntLowLimit;
  }
  return {};
}

// Where two pages claim the same bits, the later init function writes them last: the
// earlier claim gives those bits up. Returns how many bits were given up.
int GiveWayToLaterPages(std::vector<RegisterClaim>& claims) {
  int rewritten = 0;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    for (std::size_t j = i + 1; j < claims.size(); ++j) {
      const RegisterClaim& later = claims[j];
      RegisterClaim& earlier = claims[i];
      // Two registers can share one address, told apart by bit 7 of the byte written. Claims for
      // opposite values of bit 7 concern different writes and do not override each other; a
      // negative bit7 makes no distinction and so collides with either.
      bool sameWrite = earlier.bit7 < 0 || later.bit7 < 0 || earlier.bit7 == later.bit7;
      if (later.page == earlier.page || later.addr != earlier.addr || !sameWrite) continue;
      auto overlap = static_cast<std::uint8_t>(earlier.mask & later.mask);
      for (int b = 0; b < 8; ++b) rewritten += (overlap >> b) & 1;
      earlier.mask = static_cast<std::uint8_t>(earlier.mask & ~overlap);
    }
  }
  // A claim with no bits left would match whatever was written and inflate the count of matched
  // registers.
  std::erase_if(claims, [](const RegisterClaim& c) { return c.mask == 0; });
  return rewritten;
}

// Works on a copy of the claims, since giving way shrinks their masks while the prepared case
// stays as it was.
void CompareRegisters(const PreparedCase& job, const SimTrace& trace, const std::string& file,
                      CaseResult& result) {
  std::vector<RegisterClaim> claims = job.registers;
  result.bitsRewritten = GiveWayToLaterPages(claims);
  for (const RegisterClaim& claim : claims) {
    ++result.registers;
    std::string claimed =
        Hex(claim.value) + " in the bits " + Hex(claim.mask) + " (" + claim.shown + ")";
    auto it = trace.registers.find(claim.addr);
    std::optional<std::uint8_t> written;
    if (it != trace.registers.end()) {
      // For a shared address the trace keeps the writes with bit 7 set and clear apart; either can
      // be empty even though the address itself was written.
      written = claim.bit7 < 0   ? std::optional<std::uint8_t>(it->second.value)
                : claim.bit7 > 0 ? it->second.bit7Set
                                 : it->second.bit7Clear;
    }
    if (!written && claim.mayBeUnwritten) written = 0;  // the reset value
    if (!written) {
      result.findings.push_back({file, claim.page, claim.reg, claimed, "was never written"});
      continue;
    }
    // Only claimed bits count. A claim of 0x03 under mask 0x07 matches a written 0x43: the XOR
    // gives 0x40, and the mask removes it.
    if (((*written ^ claim.value) & claim.mask) == 0) {
      ++result.registersMatched;
      continue;
    }
    result.findings.push_back({file, claim.page, claim.reg, claimed, "got " + Hex(*written)});
  }
}

// Each claim brings its own function, which works the figure out from the written registers and
// the clock. An empty result means the registers do not set the figure up, and that is a finding
// too.
void CompareFigures(const PreparedCase& job, const WrittenRegisters& written,
                    const std::string& file, CaseResult& result) {
  for (const FigureClaim& claim : job.figures) {
    ++result.figures;
    std::optional<double> chip = claim.chip(written, job.hz);
    char claimed[200], observed[80];
    std::snprintf(claimed, sizeof claimed, "%.9g (%s)", claim.value, claim.shown.c_str());
    std::snprintf(observed, sizeof observed, "%.9g by its registers", chip.value_or(0));
    // Inclusive: a cut-down "9600" holds a chip's 9600 exactly at its lower end.
    if (chip && std::fabs(*chip - claim.value) <= claim.value * claim.tolerance * (1 + 1e-9)) {
      ++result.figuresMatched;
    } else {
      result.findings.push_back({file, claim.page, claim.figure, claimed,
                                 chip ? observed : "registers that do not set it up"});
    }
  }
}

// Records an outcome for every timing claim, skipped ones included, while only mismatches become
// findings as well.
void CompareTimings(const PreparedCase& job, const SimTrace& trace, const WrittenRegisters& written,
                    const AvrHeader& header, const std::string& file, CaseResult& result) {
  std::string starvation = InterruptStarvation(written, header);
  bool watchdog = written.Bit("WDTCR", "WDE");
  for (const TimingClaim& claim : job.timings) {
    TimingRecord record{claim, {}};
    // The reason goes into the record's copy, leaving the job's claim alone. At 8 MHz the budget
    // is 10 s of chip time. RunCase applies the same limit when it chooses the simulation length,
    // so the two conditions must stay in step.
    if (claim.skip.empty() && CyclesNeeded(claim, job.hz) > kCycleBudget) {
      record.claim.skip = kLongerThanSimulated;
    }
    record.outcome = CheckTiming(record.claim, trace, job.hz, starvation);
    // Fewer than two samples can mean that the chip restarted before the interval came round
    // again. With the watchdog enabled and a restart seen, the mismatch is replaced by an outcome
    // that carries just the reason. The watchdog's own time-out is exempt, because there the
    // restart is what is being measured.
    bool cutShort = record.outcome.result == TimingOutcome::Result::kMismatch &&
                    record.outcome.samples < 2 && claim.kind != Figure::kWatchdogTimeOut;
    if (cutShort && !trace.restarts.empty() && watchdog) {
      record.outcome = {};
      record.outcome.reason = kWatchdogFirst;
    }
    if (record.outcome.result == TimingOutcome::Result::kMismatch) {
      char text[200], seen[200];
      std::snprintf(text, sizeof text, "%.9g s (%s)", claim.seconds, claim.shown.c_str());
      std::snprintf(seen, sizeof seen, "%.9g s over %d intervals, %s", record.outcome.observed,
                    record.outcome.samples, record.outcome.reason.c_str());
      result.findings.push_back({file, claim.page, claim.figure, text, seen});
    }
    result.timings.push_back(std::move(record));
  }
}

}  // namespace

std::string Finding::Text() const {
  // The settings file, the source and the firmware as a whole are no page.
  bool aboutPage = page != "settings" && page != "source" && page != "firmware";
  if (!aboutPage)
    return file + ": " + page + " " + what + ": wanted " + claimed + ", got " + observed;
  return file + ": " + page + " " + what + ": the page shows " + claimed + ", the chip " + observed;
}

// Loading comes first, since device, clock, sources and claims are all read from the window it
// fills. A failed save or an incomplete load returns with one finding and without sources or
// claims.
PreparedCase PrepareCase(const CorpusCase& made, const Headers& headers) {
  PreparedCase job;
  job.made = made;
  std::string file = made.file.filename().string();
  if (!made.saveError.empty()) {
    job.findings.push_back({file, "settings", "save", "a saved file", made.saveError});
    return job;
  }
  Workbench bench;
  LoadReport report = LoadSettings(bench.dialog, made.file);
  if (!report.Complete()) {
    std::string why = report.fileError + report.makeError;
    for (const std::string& w : report.warnings) why += (why.empty() ? "" : "; ") + w;
    job.findings.push_back({file, "settings", "load", "a file it wrote itself", why});
  }
  job.device = bench.dialog.CurrentDevice().name;
  job.hz = static_cast<std::uint32_t>(bench.dialog.CrystalMhz() * 1000000.0);
  bench.PickDialect("GCC");
  job.gcc = bench.Generate();
  bench.PickDialect("ICC");
  job.icc = bench.Generate();
  if (job.gcc != made.gccBeforeSave) {
    std::vector<ChangedLine> changed = ChangedLines(made.gccBeforeSave, job.gcc);
    Finding finding{file, "settings", "round trip",
                    "\"" + changed.front().first + "\" as the saving window generated",
                    "\"" + changed.front().second + "\" from the loaded file"};
    job.findings.push_back(finding);
  }
  // The map must hold the device: at() throws for a missing one.
  const AvrHeader& header = headers.at(job.device);
  // The order init_devices calls the pages in, so that later writes come later.
  for (PageId id : GenerationOrder()) {
    if (std::find(made.pages.begin(), made.pages.end(), id) == made.pages.end()) continue;
    const HardwarePage* hardware = FindHardwarePage(id);
    // A page without a hardware entry is listed as unchecked, so that the gap stays visible
    // without counting as a mismatch.
    if (hardware == nullptr) {
      job.unchecked.push_back(RowOf(id).title);
      continue;
    }
    LoadedPage view{bench.dialog.page(id), job.device, header, job.hz};
    std::vector<RegisterClaim> registers = hardware->registers(view);
    job.registers.insert(job.registers.end(), registers.begin(), registers.end());
    // Timings and figures are optional for a page, but registers is called without a test, so each
    // entry must provide it.
    if (hardware->timings != nullptr) {
      std::vector<TimingClaim> timings = hardware->timings(view);
      job.timings.insert(job.timings.end(), timings.begin(), timings.end());
    }
    if (hardware->figures != nullptr) {
      std::vector<FigureClaim> figures = hardware->figures(view);
      job.figures.insert(job.figures.end(), figures.begin(), figures.end());
    }
  }
  return job;
}

// Starts from the findings made while loading, so the result covers the whole case. The directory
// must already exist, as nothing here creates it.
CaseResult RunCase(const PreparedCase& job, const Headers& headers,
                   const std::filesystem::path& dir) {
  CaseResult result;
  result.findings = job.findings;
  std::string file = job.made.file.filename().string();
  std::string stem = job.made.file.stem().string();
  std::ofstream(dir / (stem + ".c"), std::ios::binary) << job.gcc;
  std::ofstream(dir / (stem + "-icc.c"), std::ios::binary) << job.icc;
  std::filesystem::path elf = dir / (stem + ".elf");
  AvrCompileResult gcc = CompileWithAvrGcc(job.gcc, job.device, Dialect::kGcc, elf);
  // The ICC source is only checked for compiling; no firmware path is passed, and the simulation
  // below uses the GCC build.
  AvrCompileResult icc = CompileWithAvrGcc(job.icc, job.device, Dialect::kIcc);
  result.gcc = gcc.ok;
  result.icc = icc.ok;
  for (const auto& [dialect, built] : {std::pair{"GCC", &gcc}, std::pair{"ICC", &icc}}) {
    if (built->ok) continue;
    result.findings.push_back({file, "source", std::string(dialect) + " build",
                               "a source that compiles",
                               built->command + "\n" + FirstLines(built->output, 12)});
  }
  // Both builds have been reported by now. A failed ICC build does not stop the run, but without
  // the GCC firmware there is nothing to simulate.
  if (!gcc.ok) return result;

  // The simulation runs as long as the longest claim that fits the budget. Claims needing 2, 30
  // and 90 million cycles give 30 million; the last is left out here and marked as skipped in
  // CompareTimings.
  double needed = 0;
  for (const TimingClaim& claim : job.timings) {
    double cycles = CyclesNeeded(claim, job.hz);
    if (claim.skip.empty() && cycles <= kCycleBudget) needed = std::max(needed, cycles);
  }
  const AvrHeader& header = headers.at(job.device);
  SimOptions options;
  options.after = static_cast<std::uint64_t>(needed);
  for (const ExtIntPin& p : kExtIntPins) {
    // An input the device lacks, such as INT2 on the M8, is not held high.
    if (header.Bit(p.enable)) options.highPins.push_back(p.pin);
  }
  SimTrace trace = RunSimulation(elf, header.Mcu(), job.hz, options);
  if (!trace.ran) {
    result.findings.push_back({file, "firmware", "simulation", "a run", trace.error});
    return result;
  }
  result.mainLoop = trace.mainLoop.has_value();
  // Without a main loop the initialization did not finish, so comparing its registers would only
  // add misleading findings.
  if (!result.mainLoop) {
    result.findings.push_back({file, "firmware", "main loop", "init_devices returning",
                               "no main loop within " + std::to_string(trace.end) + " cycles"});
    return result;
  }
  WrittenRegisters written(trace, header);
  // An enabled watchdog restarts the chip: the main loop never resets it.
  bool restarted = !trace.restarts.empty() && !written.Bit("WDTCR", "WDE");
  // This finding does not end the case: the registers were written before the main loop and can
  // still be compared. When several conditions hold, the restart is named first, then the crash,
  // then the sleep.
  if (restarted || trace.crash || trace.asleep) {
    std::string what =
        restarted     ? "a restart at cycle " + std::to_string(trace.restarts[0])
        : trace.crash ? "a crash at cycle " + std::to_string(*trace.crash)
                      : "a sleep with interrupts off at cycle " + std::to_string(*trace.asleep);
    result.findings.push_back(
        {file, "firmware", "after the main loop", "the main loop running", what});
  }
  CompareRegisters(job, trace, file, result);
  CompareFigures(job, written, file, result);
  CompareTimings(job, trace, written, header, file, result);
  return result;
}

}  // namespace megainit::test
