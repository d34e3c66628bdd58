// The hardware suite's figures over all cases: what was compiled, matched, timed and
// skipped, the worst timing error, and the failures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "hardware/CaseRun.h"

namespace megainit::test {

class SuiteFigures {
 public:
  void Add(const PreparedCase& prepared, const CaseResult& result);

  // The report the suite prints, one figure a line.
  std::string Report(std::uint64_t stream) const;
  const std::vector<const Finding*>& Failures() const { return failures_; }
  int Cases() const { return cases_; }
  int GccBuilt() const { return gcc_; }
  int IccBuilt() const { return icc_; }

 private:
  struct Worst {
    double error = 0;
    std::string where = "none";
    void Offer(double e, const std::string& at) {
      if (e < error) return;
      error = e;
      where = at;
    }
  };

  int cases_ = 0, gcc_ = 0, icc_ = 0, mainLoop_ = 0;
  int registerSets_ = 0, registerSetsMatched_ = 0, registers_ = 0, registersMatched_ = 0;
  int bitsRewritten_ = 0, figures_ = 0, figuresMatched_ = 0, timed_ = 0, timedMatched_ = 0;
  // The worst error overall is that of a coarsely printed claim ("0.003 MHz"); the one
  // among claims printed to 0.01% or finer says how close the chip comes.
  Worst worst_, worstFine_;
  std::map<std::string, int> devices_, pagesInUse_, unchecked_, skipped_;
  std::map<std::string, std::string> skippedExample_;
  std::vector<const Finding*> failures_;
};

}  // namespace megainit::test
