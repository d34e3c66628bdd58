// The seeded corpus on real tools: every configuration is saved by the program, loaded
// back, generated in both dialects and compiled with avr-gcc; the GCC build runs in
// simavr, and at the main loop the registers the firmware wrote are compared with what
// the pages show, then the timing figures the pages claim are measured.
//
// MEGAINIT_HARDWARE_SEED, MEGAINIT_HARDWARE_CASES and MEGAINIT_HARDWARE_JOBS change the
// seed (12), the number of cases (300) and the parallel jobs; MEGAINIT_HARDWARE_CASE=N
// runs case N alone. The cases, their sources
// and firmware stay in the build tree (tests/hardware/corpus) for a closer look.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "app/SettingsFile.h"
#include "hardware/Corpus.h"
#include "hardware/HardwarePage.h"
#include "hardware/KnownFaults.h"
#include "hardware/SimavrLimits.h"
#include "hardware/TimingCheck.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// Simulated cycles past the main loop, at most.
constexpr double kCycleBudget = 80e6;
constexpr const char* kWatchdogFirst =
    "the watchdog restarts the chip first: the main loop does not reset it";

struct Finding {
  std::string file;
  std::string page;
  std::string what;  // register or figure
  std::string claimed;
  std::string observed;
  const KnownFault* known = nullptr;

  std::string Text() const {
    return file + ": " + page + " " + what + ": the page shows " + claimed + ", the chip " +
           observed;
  }
};

struct Job {
  CorpusCase made;
  std::string device;
  std::uint32_t hz = 0;
  std::string gcc, icc;
  std::vector<RegisterClaim> registers;
  std::vector<TimingClaim> timings;
  std::vector<Finding> findings;
  std::vector<std::string> unchecked;  // pages in use without a hardware entry
};

struct TimingRecord {
  TimingClaim claim;
  TimingOutcome outcome;
};

struct Result {
  bool gcc = false;
  bool icc = false;
  bool mainLoop = false;
  int registers = 0;
  int registersMatched = 0;
  std::vector<TimingRecord> timings;
  std::vector<Finding> findings;
};

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
  return text;
}

std::string FirstLines(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end + 1);
  return text.substr(0, end);
}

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
  std::vector<ChangedLine> changed;
  if (x.size() != y.size())
    return {
        {"(" + std::to_string(x.size()) + " lines)", "(" + std::to_string(y.size()) + " lines)"}};
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] != y[i]) changed.push_back({x[i], y[i]});
  }
  return changed;
}

const std::string& Title(PageId id) {
  static std::map<PageId, std::string> titles;
  static const bool filled = [] {
    for (const PageRow& row : kPageTable) titles[row.id] = row.title;
    return true;
  }();
  (void)filled;
  return titles[id];
}

// Loads a case as a user would open it, and reads what its pages show.
Job Prepare(const CorpusCase& made, const std::map<std::string, AvrHeader>& headers) {
  Job job;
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
  job.device = bench.dialog.CurrentDevice();
  job.hz = static_cast<std::uint32_t>(bench.dialog.CrystalMhz() * 1000000.0);
  bench.PickDialect("GCC");
  job.gcc = bench.Generate();
  bench.PickDialect("ICC");
  job.icc = bench.Generate();
  if (job.gcc != made.gccBeforeSave) {
    std::vector<ChangedLine> changed = ChangedLines(made.gccBeforeSave, job.gcc);
    Finding finding{file, "settings", "round trip",
                    "\"" + changed.front().first + "\" as when it was saved",
                    "\"" + changed.front().second + "\" after loading"};
    finding.known = KnownRoundTripChange(changed);
    job.findings.push_back(finding);
  }
  const AvrHeader& header = headers.at(job.device);
  for (PageId id : made.pages) {
    const HardwarePage* hardware = FindHardwarePage(id);
    if (hardware == nullptr) {
      job.unchecked.push_back(Title(id));
      continue;
    }
    Page& page = bench.dialog.page(id);
    PageView view{page, job.device, header, job.hz};
    std::vector<RegisterClaim> registers = hardware->registers(view);
    job.registers.insert(job.registers.end(), registers.begin(), registers.end());
    if (hardware->timings != nullptr) {
      std::vector<TimingClaim> timings = hardware->timings(view);
      job.timings.insert(job.timings.end(), timings.begin(), timings.end());
    }
  }
  return job;
}

// The INTn pins, held high from outside as pull-ups would, so that an input nobody
// drives does not trigger a low-level interrupt.
struct ExtIntPin {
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

bool WrittenBit(const SimTrace& trace, const AvrHeader& header, const char* reg, const char* bit) {
  std::optional<std::uint16_t> addr = header.Address(reg);
  std::optional<int> number = header.Bit(bit);
  if (!addr || !number) return false;
  auto it = trace.registers.find(*addr);
  return it != trace.registers.end() && ((it->second.value >> *number) & 1);
}

// Why interrupt handlers cannot be timed in this firmware: an enabled external interrupt
// on a pin the firmware itself drives low.
std::string InterruptStarvation(const SimTrace& trace, const AvrHeader& header) {
  for (const ExtIntPin& p : kExtIntPins) {
    if (!header.Bit(p.enable) || !WrittenBit(trace, header, "GICR", p.enable)) continue;
    bool low =
        WrittenBit(trace, header, p.ddr, p.ddrBit) && !WrittenBit(trace, header, p.port, p.portBit);
    if (!low) continue;
    bool levelSense = p.sense0 != nullptr && !WrittenBit(trace, header, "MCUCR", p.sense0) &&
                      !WrittenBit(trace, header, "MCUCR", p.sense1);
    return levelSense ? "an enabled low-level external interrupt on a pin the firmware drives "
                        "low fires without end, on a chip too"
                      : kExtIntLowLimit;
  }
  return {};
}

Result RunCase(const Job& job, const std::map<std::string, AvrHeader>& headers,
               const std::filesystem::path& dir) {
  Result result;
  std::string file = job.made.file.filename().string();
  std::string stem = job.made.file.stem().string();
  std::ofstream(dir / (stem + ".c"), std::ios::binary) << job.gcc;
  std::ofstream(dir / (stem + "-icc.c"), std::ios::binary) << job.icc;
  std::filesystem::path elf = dir / (stem + ".elf");
  AvrCompileResult gcc = CompileWithAvrGcc(job.gcc, job.device, Dialect::kGcc, elf);
  AvrCompileResult icc = CompileWithAvrGcc(job.icc, job.device, Dialect::kIcc);
  result.gcc = gcc.ok;
  result.icc = icc.ok;
  result.findings = job.findings;
  if (!gcc.ok) {
    result.findings.push_back({file, "source", "GCC build", "a source that compiles",
                               gcc.command + "\n" + FirstLines(gcc.output, 12)});
  }
  if (!icc.ok) {
    result.findings.push_back({file, "source", "ICC build", "a source that compiles",
                               icc.command + "\n" + FirstLines(icc.output, 12)});
  }
  if (!gcc.ok) return result;

  double needed = 0;
  for (const TimingClaim& claim : job.timings) {
    double cycles = CyclesNeeded(claim, job.hz);
    if (claim.skip.empty() && cycles <= kCycleBudget) needed = std::max(needed, cycles);
  }
  const AvrHeader& header = headers.at(job.device);
  SimOptions options;
  options.after = static_cast<std::uint64_t>(needed);
  for (const ExtIntPin& p : kExtIntPins) {
    if (header.Bit(p.enable)) options.highPins.push_back(p.pin);
  }
  SimTrace trace = RunSimulation(elf, header.Mcu(), job.hz, options);
  if (!trace.ran) {
    result.findings.push_back({file, "firmware", "simulation", "a run", trace.error});
    return result;
  }
  result.mainLoop = trace.mainLoop.has_value();
  if (!result.mainLoop) {
    result.findings.push_back({file, "firmware", "main loop", "init_devices returning",
                               "no main loop within " + std::to_string(trace.end) + " cycles"});
    return result;
  }
  // An enabled watchdog restarts the chip: the main loop never resets it.
  bool watchdog = WrittenBit(trace, header, "WDTCR", "WDE");
  if ((!trace.restarts.empty() && !watchdog) || trace.crash) {
    result.findings.push_back({file, "firmware", "after the main loop", "the main loop running",
                               !trace.restarts.empty()
                                   ? "a restart at cycle " + std::to_string(trace.restarts[0])
                                   : "a crash at cycle " + std::to_string(*trace.crash)});
  }

  for (const RegisterClaim& claim : job.registers) {
    ++result.registers;
    auto it = trace.registers.find(claim.addr);
    std::string claimed =
        Hex(claim.value) + " in the bits " + Hex(claim.mask) + " (" + claim.shown + ")";
    if (it == trace.registers.end()) {
      result.findings.push_back({file, claim.page, claim.reg, claimed, "was never written"});
      continue;
    }
    std::uint8_t written = it->second.value;
    if (((written ^ claim.value) & claim.mask) == 0) {
      ++result.registersMatched;
      continue;
    }
    result.findings.push_back({file, claim.page, claim.reg, claimed, "got " + Hex(written)});
  }

  std::string starvation = InterruptStarvation(trace, header);
  for (const TimingClaim& claim : job.timings) {
    TimingRecord record{claim, {}};
    if (claim.skip.empty() && CyclesNeeded(claim, job.hz) > kCycleBudget) {
      record.claim.skip = "longer than the simulated time";
    }
    record.outcome = CheckTiming(record.claim, trace, job.hz, starvation);
    if (record.outcome.result == TimingOutcome::Result::kMismatch && record.outcome.samples < 2 &&
        !trace.restarts.empty() && watchdog) {
      record.outcome = {};
      record.outcome.reason = kWatchdogFirst;
    }
    if (record.outcome.result == TimingOutcome::Result::kMismatch) {
      char text[160];
      std::snprintf(text, sizeof text, "%.9g s (%s)", claim.seconds, claim.shown.c_str());
      char seen[200];
      std::snprintf(seen, sizeof seen, "%.9g s over %d intervals, %s", record.outcome.observed,
                    record.outcome.samples, record.outcome.reason.c_str());
      result.findings.push_back({file, claim.page, claim.figure, text, seen});
    }
    result.timings.push_back(std::move(record));
  }
  return result;
}

TEST(HardwareSuite, CorpusOnTheChip) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  std::map<std::string, AvrHeader> headers;
  for (const char* device : {"M8", "M16", "M32"}) {
    headers.emplace(device, AvrHeader(device));
    ASSERT_TRUE(headers.at(device).Loaded()) << "avr-libc's <avr/io.h> for " << device;
  }
  const std::uint64_t seed = Setting("MEGAINIT_HARDWARE_SEED", 12);
  const int cases = static_cast<int>(Setting("MEGAINIT_HARDWARE_CASES", 300));
  const unsigned jobs = static_cast<unsigned>(Setting(
      "MEGAINIT_HARDWARE_JOBS", std::min(8u, std::max(1u, std::thread::hardware_concurrency()))));
  std::filesystem::path dir = MEGAINIT_HARDWARE_DIR;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  Corpus corpus(seed, dir);
  std::vector<Job> prepared;
  const std::uint64_t only = Setting("MEGAINIT_HARDWARE_CASE", UINT64_MAX);
  for (int i = 0; i < cases; ++i) {
    if (only == UINT64_MAX || only == static_cast<std::uint64_t>(i)) {
      prepared.push_back(Prepare(corpus.Make(i), headers));
    }
  }

  const int made = static_cast<int>(prepared.size());
  std::vector<Result> results(prepared.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < jobs; ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < prepared.size(); i = next++) {
        results[i] = RunCase(prepared[i], headers, dir);
      }
    });
  }
  for (std::thread& t : workers) t.join();

  // The figures.
  std::map<std::string, int> devices, pagesInUse, unchecked, skipped;
  std::map<std::string, std::string> skippedExample;
  std::map<std::string, std::vector<const Finding*>> known;
  std::vector<const Finding*> failures;
  int gcc = 0, icc = 0, mainLoop = 0, registerSets = 0, registerSetsMatched = 0;
  int registers = 0, registersMatched = 0, timed = 0, timedMatched = 0;
  // The worst error overall is that of a coarsely printed claim ("0.003 MHz"); the one
  // among claims printed to 0.01% or finer says how close the chip comes.
  double worst = 0, worstFine = 0;
  std::string worstWhere = "none", worstFineWhere = "none";
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    const Job& job = prepared[i];
    const Result& r = results[i];
    ++devices[job.device];
    for (PageId id : job.made.pages) ++pagesInUse[Title(id)];
    for (const std::string& title : job.unchecked) ++unchecked[title];
    gcc += r.gcc;
    icc += r.icc;
    mainLoop += r.mainLoop;
    if (r.mainLoop && r.registers > 0) {
      ++registerSets;
      registerSetsMatched += r.registers == r.registersMatched;
    }
    registers += r.registers;
    registersMatched += r.registersMatched;
    for (const TimingRecord& t : r.timings) {
      if (t.outcome.result == TimingOutcome::Result::kSkipped) {
        if (skipped[t.outcome.reason]++ == 0) {
          skippedExample[t.outcome.reason] =
              job.made.file.filename().string() + " " + t.claim.page + " " + t.claim.figure;
        }
        continue;
      }
      ++timed;
      if (t.outcome.result != TimingOutcome::Result::kMatched) continue;
      ++timedMatched;
      std::string where =
          job.made.file.filename().string() + " " + t.claim.page + " " + t.claim.figure;
      if (t.outcome.error >= worst) {
        worst = t.outcome.error;
        worstWhere = where;
      }
      if (t.claim.tolerance <= 1e-4 && t.outcome.error >= worstFine) {
        worstFine = t.outcome.error;
        worstFineWhere = where;
      }
    }
    for (const Finding& f : r.findings) {
      if (f.known != nullptr) {
        known[std::string(f.known->issue) + ": " + f.known->text].push_back(&f);
      } else {
        failures.push_back(&f);
      }
    }
  }

  std::ostringstream out;
  out << "hardware suite, seed " << seed << ": " << prepared.size() << " cases (";
  const char* separator = "";
  for (auto& [device, n] : devices) {
    out << separator << device << " " << n;
    separator = ", ";
  }
  out << "), " << (made >= 57 ? "every device with every crystal" : "not every device and crystal")
      << "\n";
  out << "  pages in use:";
  for (auto& [title, n] : pagesInUse) out << " " << title << " " << n << ";";
  out << "\n  pages without register checks:";
  if (unchecked.empty()) out << " none";
  for (auto& [title, n] : unchecked) out << " " << title << " (" << n << " cases);";
  out << "\n  compiled: GCC " << gcc << "/" << made << ", ICC " << icc << "/" << made
      << " (ICC also in the ISR dialect)\n";
  out << "  simulated to the main loop: " << mainLoop << "/" << made << "\n";
  out << "  register sets matched: " << registerSetsMatched << "/" << registerSets << " cases ("
      << registersMatched << "/" << registers << " registers)\n";
  char worstText[64], worstFineText[64];
  std::snprintf(worstText, sizeof worstText, "%.4f%%", worst * 100);
  std::snprintf(worstFineText, sizeof worstFineText, "%.4f%%", worstFine * 100);
  out << "  timing checks made: " << timed << ", matched " << timedMatched << "\n";
  out << "  worst relative timing error: " << worstFineText << " among claims printed to 0.01% or"
      << " finer (" << worstFineWhere << "); " << worstText << " over all, within the claim's"
      << " printed precision (" << worstWhere << ")\n";
  int skippedTotal = 0;
  for (auto& [reason, n] : skipped) skippedTotal += n;
  out << "  timing checks skipped: " << skippedTotal << "\n";
  for (auto& [reason, n] : skipped) {
    out << "    " << n << "  " << reason << " (e.g. " << skippedExample[reason] << ")\n";
  }
  out << "  known mismatches, listed apart (not failed): " << (known.empty() ? "none" : "") << "\n";
  for (auto& [what, list] : known) {
    out << "    " << list.size() << "  " << what << "\n      e.g. " << list.front()->Text() << "\n";
  }
  out << "  mismatches: " << failures.size() << "\n";
  std::cout << out.str();
  std::ofstream(dir.parent_path() / "figures.txt") << out.str();

  for (std::size_t i = 0; i < failures.size() && i < 60; ++i) ADD_FAILURE() << failures[i]->Text();
  EXPECT_EQ(failures.size(), 0u) << "mismatches (the first 60 are listed above)";
  EXPECT_EQ(gcc, made);
  EXPECT_EQ(icc, made);
}

}  // namespace
}  // namespace megainit::test
