#include "hardware/KnownFaults.h"

#include <cmath>
#include <regex>

#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Page.h"

namespace megainit::test {
namespace {

const KnownFault kEditShowsOtherValue{
    "issue 9 (second)", "a timer's register edit shows a value that the code does not write"};
const KnownFault kReloadOutsideNormal{"issue 9 (third)",
                                      "the overflow handler rewrites TCNTn outside normal mode"};
const KnownFault kInvertingDuty{
    "issue 9 (third)",
    "inverting fast PWM: the page counts 256 - OCR high counts, the chip 255 - OCR"};

// SetSettings runs the page's handlers, which recompute TCNTn and OCRn: the search, the
// duty slider in the PWM modes, the stopped clock, each with the controls as far as the
// load has set them. The file's own values then are not what the loaded page generates.
const KnownFault kLoadRecomputesCounts{"not filed, reported",
                                       "loading a timer record recomputes TCNTn or OCRn"};

}  // namespace

std::map<std::string, int> RecordRegisters(PageId id, Page& page) {
  if (id == PageId::kTimer0) {
    Timer0Settings s = static_cast<Timer0Page&>(page).GetSettings();
    return {{"TCNT0", s.tcnt & 0xFF}, {"OCR0", s.ocr & 0xFF}};
  }
  if (id == PageId::kTimer2) {
    Timer2Settings s = static_cast<Timer2Page&>(page).GetSettings();
    return {{"TCNT2", s.tcnt & 0xFF}, {"OCR2", s.ocr & 0xFF}};
  }
  return {};
}

const KnownFault* KnownRegisterFault(const RegisterClaim& claim, std::uint8_t written,
                                     const std::map<std::string, int>& record) {
  auto it = record.find(claim.reg);
  // The code writes the record; the edit shows something else.
  if (it != record.end() && claim.mask == 0xFF && it->second == written) {
    return &kEditShowsOtherValue;
  }
  return nullptr;
}

const KnownFault* KnownRoundTripChange(const std::vector<ChangedLine>& lines) {
  if (lines.empty()) return nullptr;
  // timer0_init's and timer2_init's two register lines, and the overflow stub's reload.
  static const std::regex kCountLine(R"(^\t(TCNT[02]  |OCR[02]   |TCNT[02] )= 0x[0-9A-F]{2};.*$)");
  for (const auto& [before, after] : lines) {
    std::smatch b, a;
    if (!std::regex_match(before, b, kCountLine) || !std::regex_match(after, a, kCountLine) ||
        b[1] != a[1]) {
      return nullptr;
    }
  }
  return &kLoadRecomputesCounts;
}

const KnownFault* KnownTimingFault(const TimingClaim& claim, const TimingOutcome& outcome,
                                   const SimTrace& trace, double hz) {
  if (outcome.result != TimingOutcome::Result::kMismatch) return nullptr;
  if (claim.mode != 0) {
    for (const SimTrace::Write& w : trace.writes) {
      if (w.addr == claim.tcnt) return &kReloadOutsideNormal;
    }
  }
  if (claim.kind == Figure::kPwmHighTime && claim.mode == 3 && claim.output == 3) {
    double chip = (255 - claim.ocr) * claim.countCycles / hz;
    if (std::fabs(outcome.observed - chip) <= 5 / hz + chip * 1e-6) return &kInvertingDuty;
  }
  return nullptr;
}

}  // namespace megainit::test
