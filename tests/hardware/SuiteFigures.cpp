/*
 * Running totals over the suite's cases, folded in one case at a time and turned into a text
 * summary at the end. Add does all the counting and picks the examples and worst errors as it
 * goes; Report only formats what has been gathered, so it covers just the cases added before it.
 * The failures are kept as pointers into the results passed in, not as copies.
 */
#include "hardware/SuiteFigures.h"

#include <cstdio>
#include <sstream>

namespace megainit::test {

void SuiteFigures::Add(const PreparedCase& prepared, const CaseResult& r) {
  ++cases_;
  ++devices_[prepared.device];
  for (PageId id : prepared.made.pages) ++pagesInUse_[RowOf(id).title];
  for (const std::string& title : prepared.unchecked) ++unchecked_[title];
  gcc_ += r.gcc;
  icc_ += r.icc;
  mainLoop_ += r.mainLoop;
  // A set counts as matched only when all its registers match: 12 of 12 raises both counters, 11
  // of 12 only registerSets_. The plain register totals below take in every case, main loop
  // reached or not.
  if (r.mainLoop && r.registers > 0) {
    ++registerSets_;
    registerSetsMatched_ += r.registers == r.registersMatched;
  }
  registers_ += r.registers;
  registersMatched_ += r.registersMatched;
  bitsRewritten_ += r.bitsRewritten;
  figures_ += r.figures;
  figuresMatched_ += r.figuresMatched;
  std::string file = prepared.made.file.filename().string();
  for (const TimingRecord& t : r.timings) {
    std::string where = file + " " + t.claim.page + " " + t.claim.figure;
    if (t.outcome.result == TimingOutcome::Result::kSkipped) {
      // The old count is 0 only the first time a reason turns up, so its first place stays as the
      // example.
      if (skipped_[t.outcome.reason]++ == 0) skippedExample_[t.outcome.reason] = where;
      continue;
    }
    ++timed_;
    // A mismatch counts as timed but never reaches the worst errors, which therefore describe
    // matched claims only.
    if (t.outcome.result != TimingOutcome::Result::kMatched) continue;
    ++timedMatched_;
    worst_.Offer(t.outcome.error, where);
    if (t.claim.tolerance <= 1e-4) worstFine_.Offer(t.outcome.error, where);
  }
  // The caller must keep r and its findings alive and in place for as long as Failures() is used.
  for (const Finding& f : r.findings) failures_.push_back(&f);
}

std::string SuiteFigures::Report(std::uint64_t stream) const {
  // Takes a fraction: 0.00012 prints as 0.0120%.
  auto percent = [](double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f%%", share * 100);
    return std::string(text);
  };
  std::ostringstream out;
  out << "hardware suite, stream " << stream << ": " << cases_ << " cases (";
  const char* separator = "";
  for (auto& [device, n] : devices_) {
    out << separator << device << " " << n;
    separator = ", ";
  }
  // 3 devices and 19 crystals: 57 consecutive cases hold every pair (Corpus.h).
  out << "), "
      << (cases_ >= 57 ? "every device with every crystal" : "not every device and crystal")
      << "\n  pages in use:";
  for (auto& [title, n] : pagesInUse_) out << " " << title << " " << n << ";";
  out << "\n  pages without hardware checks:";
  if (unchecked_.empty()) out << " none";
  for (auto& [title, n] : unchecked_) out << " " << title << " (" << n << " cases);";
  out << "\n  compiled: GCC " << gcc_ << "/" << cases_ << ", ICC " << icc_ << "/" << cases_
      << " (ICC also in the ISR dialect)\n"
      << "  simulated to the main loop: " << mainLoop_ << "/" << cases_ << "\n"
      << "  register sets matched: " << registerSetsMatched_ << "/" << registerSets_ << " cases ("
      << registersMatched_ << "/" << registers_ << " registers; " << bitsRewritten_
      << " claimed bits written again by a later page's init, which wins)\n"
      << "  figures from the written registers matched: " << figuresMatched_ << "/" << figures_
      << "\n  timing checks made: " << timed_ << ", matched " << timedMatched_ << "\n"
      << "  worst relative timing error: " << percent(worstFine_.error)
      << " among claims printed to 0.01% or finer (" << worstFine_.where << "); "
      << percent(worst_.error) << " over all, within the claim's printed precision ("
      << worst_.where << ")\n";
  int skipped = 0;
  for (auto& [reason, n] : skipped_) skipped += n;
  out << "  timing checks skipped: " << skipped << "\n";
  for (auto& [reason, n] : skipped_) {
    // at() because operator[] can't be called on a const map; Add stored an example with each
    // reason's first count, so the lookup succeeds.
    out << "    " << n << "  " << reason << " (e.g. " << skippedExample_.at(reason) << ")\n";
  }
  out << "  mismatches: " << failures_.size() << "\n";
  return out.str();
}

}  // namespace megainit::test
