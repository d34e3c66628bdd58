// One case of the hardware suite: loaded as a user would open it, its pages read, its
// sources compiled, its firmware run in simavr and held against what the pages show.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "hardware/AvrHeader.h"
#include "hardware/Claims.h"
#include "hardware/Corpus.h"
#include "hardware/TimingCheck.h"

namespace megainit::test {

// A mismatch: what a page shows against what the chip did.
struct Finding {
  std::string file;
  std::string page;
  std::string what;  // register or figure
  std::string claimed;
  std::string observed;

  std::string Text() const;
};

// A case loaded and read: what it generates and what its pages claim.
struct PreparedCase {
  CorpusCase made;
  std::string device;
  std::uint32_t hz = 0;
  std::string gcc, icc;
  std::vector<RegisterClaim> registers;  // in generation order of their pages
  std::vector<TimingClaim> timings;
  std::vector<FigureClaim> figures;
  std::vector<Finding> findings;       // found while loading
  std::vector<std::string> unchecked;  // pages in use without a hardware entry
};

struct TimingRecord {
  TimingClaim claim;
  TimingOutcome outcome;
};

struct CaseResult {
  bool gcc = false;
  bool icc = false;
  bool mainLoop = false;
  int registers = 0;
  int registersMatched = 0;
  int bitsRewritten = 0;  // claimed bits that a page later in init_devices writes again
  int figures = 0;
  int figuresMatched = 0;
  std::vector<TimingRecord> timings;
  std::vector<Finding> findings;
};

using Headers = std::map<std::string, AvrHeader>;

PreparedCase PrepareCase(const CorpusCase& made, const Headers& headers);
// Writes the case's sources and firmware into dir beside its settings file.
CaseResult RunCase(const PreparedCase& prepared, const Headers& headers,
                   const std::filesystem::path& dir);

}  // namespace megainit::test
