// The reproducible corpus on real tools: every configuration is saved by the program, loaded
// back, generated in both dialects and compiled with avr-gcc; the GCC build runs in
// simavr, and at the main loop the registers the firmware wrote are compared with what
// the pages show, then the timing figures the pages claim are measured.
//
// MEGAINIT_HARDWARE_STREAM, MEGAINIT_HARDWARE_CASES and MEGAINIT_HARDWARE_JOBS change the
// stream (12), the number of cases (300) and the parallel jobs; MEGAINIT_HARDWARE_CASE=N
// runs case N alone. The cases, their sources and firmware stay in the build tree
// (tests/hardware/corpus), the figures beside them (figures.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "hardware/CaseRun.h"
#include "hardware/SuiteFigures.h"
#include "support/AvrCompile.h"

namespace megainit::test {
namespace {

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(HardwareSuite, CorpusOnTheChip) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  Headers headers;
  for (const char* device : {"M8", "M16", "M32"}) {
    headers.emplace(device, AvrHeader(device));
    ASSERT_TRUE(headers.at(device).Loaded()) << "avr-libc's <avr/io.h> for " << device;
  }
  const std::uint64_t stream = Setting("MEGAINIT_HARDWARE_STREAM", 12);
  const std::uint64_t cases = Setting("MEGAINIT_HARDWARE_CASES", 300);
  const std::uint64_t only = Setting("MEGAINIT_HARDWARE_CASE", UINT64_MAX);
  const unsigned jobs = static_cast<unsigned>(Setting(
      "MEGAINIT_HARDWARE_JOBS", std::min(8u, std::max(1u, std::thread::hardware_concurrency()))));
  std::filesystem::path dir = MEGAINIT_HARDWARE_DIR;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  // The pages are models of one window each: made and read on this thread; compiling and
  // simulating, which take the time, in parallel.
  Corpus corpus(stream, dir);
  std::vector<PreparedCase> prepared;
  for (std::uint64_t i = 0; i < cases; ++i) {
    if (only == UINT64_MAX || only == i) {
      prepared.push_back(PrepareCase(corpus.Make(static_cast<int>(i)), headers));
    }
  }
  std::vector<CaseResult> results(prepared.size());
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

  SuiteFigures figures;
  for (std::size_t i = 0; i < prepared.size(); ++i) figures.Add(prepared[i], results[i]);
  std::string report = figures.Report(stream);
  std::cout << report;
  std::ofstream(dir.parent_path() / "figures.txt") << report;

  const std::vector<const Finding*>& failures = figures.Failures();
  for (std::size_t i = 0; i < failures.size() && i < 60; ++i) ADD_FAILURE() << failures[i]->Text();
  EXPECT_EQ(failures.size(), 0u) << "mismatches (the first 60 are listed above)";
  EXPECT_EQ(figures.GccBuilt(), figures.Cases());
  EXPECT_EQ(figures.IccBuilt(), figures.Cases());
}

}  // namespace
}  // namespace megainit::test
