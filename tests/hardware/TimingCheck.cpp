#include "hardware/TimingCheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace megainit::test {
namespace {

// simavr raises a timer's events after the instruction in progress, or after the entry
// into a handler: one event is late by up to 8 cycles, an interval between two off by a
// few either way.
constexpr double kJitterCycles = 5;
constexpr double kEventLateness = 8;
// Intervals shorter than this are finer than the events' lateness lets the harness time
// (and simavr does not run a timer whose period is one cycle).
constexpr double kShortestInterval = 32;
// Handlers running this much of the time leave no turn to a handler of lower priority.
constexpr double kBusyShare = 0.9;
// The overflow after a reload, measured from the write, and the fall of a PWM output after
// its rise: late by up to a cycle on average.
constexpr double kRaiseLateness = 1.5;

// The cycles at which a compare output turns to level; after a restart the output's
// first level counts afresh.
std::vector<std::uint64_t> Edges(const SimTrace& trace, char timer, char comp, bool level) {
  std::vector<std::uint64_t> edges;
  bool known = false, last = false;
  std::uint64_t lastCycle = 0;
  for (const SimTrace::Output& o : trace.outputs) {
    if (o.timer != timer || o.comp != comp) continue;
    if (known && !trace.SameRun(lastCycle, o.cycle)) known = false;
    if (o.level == level && (!known || last != level)) edges.push_back(o.cycle);
    known = true;
    last = o.level;
    lastCycle = o.cycle;
  }
  return edges;
}

// Intervals between successive events of one run (none across a restart).
std::vector<double> Differences(const SimTrace& trace, const std::vector<std::uint64_t>& cycles,
                                double factor) {
  std::vector<double> samples;
  for (std::size_t i = 1; i < cycles.size(); ++i) {
    if (!trace.SameRun(cycles[i - 1], cycles[i])) continue;
    samples.push_back(factor * static_cast<double>(cycles[i] - cycles[i - 1]));
  }
  return samples;
}

// The cycles at which a compare output changes its level.
std::vector<std::uint64_t> Toggles(const SimTrace& trace, char timer, char comp) {
  std::vector<std::uint64_t> rise = Edges(trace, timer, comp, true);
  std::vector<std::uint64_t> fall = Edges(trace, timer, comp, false);
  rise.insert(rise.end(), fall.begin(), fall.end());
  std::sort(rise.begin(), rise.end());
  return rise;
}

// Overflow intervals with the handler's reload, measured from the reload and corrected as
// SimavrReloadCorrection says, times the claim's factor. A chip counts on from the
// overflow; its reload lands within the same count as long as the handler is faster than
// one count. The events are the overflows, or the toggles of an output that changes at
// every overflow.
std::vector<double> ReloadIntervals(const TimingClaim& claim, const SimTrace& trace,
                                    const std::vector<std::uint64_t>& raised,
                                    std::string& problem) {
  std::vector<double> samples;
  bool late = false, unloaded = false;
  for (std::size_t k = 0; k + 1 < raised.size(); ++k) {
    if (!trace.SameRun(raised[k], raised[k + 1])) continue;
    // The reload: the low byte's write, with the high byte written before it (Timer1).
    const SimTrace::Write* reload = nullptr;
    int high = 0;
    for (const SimTrace::Write& w : trace.writes) {
      if (w.cycle <= raised[k] || w.cycle >= raised[k + 1]) continue;
      if (w.addr == claim.tcnt) reload = &w;
      if (claim.tcntHigh != 0 && w.addr == claim.tcntHigh && reload == nullptr) high = w.value;
    }
    if (reload == nullptr) {
      unloaded = true;
      continue;
    }
    if (static_cast<double>(reload->cycle - raised[k]) >= claim.countCycles) {
      late = true;
      continue;
    }
    int value = high << 8 | reload->value;
    samples.push_back(claim.factor *
                      (static_cast<double>(raised[k + 1] - reload->cycle) +
                       SimavrReloadCorrection(value, claim.countCycles, claim.maxCount)));
  }
  if (samples.empty() && late) problem = kLatencyReason;
  if (samples.empty() && unloaded) problem = "the overflow handler wrote no TCNT between overflows";
  return samples;
}

}  // namespace

double SimavrReloadCorrection(int reload, double countCycles, int maxCount) {
  double period = (maxCount + 1.0) * countCycles;
  return std::floor(reload * period / maxCount) - reload * countCycles;
}

double CyclesNeeded(const TimingClaim& claim, double hz) {
  // A time-out and a little more shows one.
  if (claim.kind == Figure::kWatchdogTimeOut) return 1.2 * claim.seconds * hz;
  // The first overflow may take a full 256 counts; then a few of the claimed periods.
  return 2 * (claim.maxCount + 1.0) * claim.countCycles + 6 * claim.seconds * hz;
}

TimingOutcome CheckTiming(const TimingClaim& claim, const SimTrace& trace, double hz,
                          const std::string& interruptSkip) {
  TimingOutcome outcome;
  if (!claim.skip.empty()) {
    outcome.reason = claim.skip;
    return outcome;
  }
  // The reload comes from the overflow handler.
  bool handler = claim.kind == Figure::kOverflowInterval ||
                 claim.kind == Figure::kCompareInterval ||
                 claim.kind == Figure::kReloadTogglePeriod;
  if (handler && !interruptSkip.empty()) {
    outcome.reason = interruptSkip;
    return outcome;
  }
  if (!(claim.seconds > 0)) {
    outcome.reason = "the page claims no time to measure";
    return outcome;
  }
  if (claim.seconds / claim.factor * hz < kShortestInterval) {
    outcome.reason = kTooShortReason;
    return outcome;
  }
  std::vector<double> samples;
  std::string problem;
  // How far one interval may be off (cycles), and how far their mean, besides the claim's
  // printed precision. Intervals between like events telescope: their mean is off by at
  // most one event's lateness over their number.
  double slack = kJitterCycles;
  double meanSlack = 0;
  std::size_t minimum = 2;
  switch (claim.kind) {
    case Figure::kOverflowInterval:
    case Figure::kReloadTogglePeriod:
      samples = ReloadIntervals(claim, trace,
                                claim.kind == Figure::kOverflowInterval
                                    ? trace.Raised(claim.vector)
                                    : Toggles(trace, claim.timer, claim.comp),
                                problem);
      if (problem == kLatencyReason) {
        outcome.reason = problem;
        return outcome;
      }
      // From a write to a raise: the raise's lateness does not average out.
      slack = (slack + 1) * claim.factor;
      meanSlack = kRaiseLateness * claim.factor;
      break;
    case Figure::kCompareInterval:
      if (claim.seconds / claim.factor * hz <
          trace.LongestHandler(claim.vector) + kInterruptResponseCycles) {
        outcome.reason = kHandlerTooSlowReason;
        return outcome;
      }
      samples = Differences(trace, trace.Raised(claim.vector), claim.factor);
      if (!trace.Raised(claim.vector).empty() && !trace.Entered(claim.vector)) {
        problem = "the compare handler was never entered";
        samples.clear();
      }
      slack *= claim.factor;
      meanSlack = kEventLateness * claim.factor / std::max<double>(1, samples.size());
      break;
    case Figure::kTogglePeriod:
    case Figure::kPwmPeriod:
      samples = Differences(trace, Edges(trace, claim.timer, claim.comp, true), 1);
      meanSlack = kEventLateness / std::max<double>(1, samples.size());
      break;
    case Figure::kWatchdogTimeOut: {
      // From the last WDR before the first restart to that restart. simavr runs every
      // later time-out at 16 ms (SimavrLimitsTest), so only the first one counts.
      if (!trace.restarts.empty()) {
        std::optional<std::uint64_t> feed;
        for (std::uint64_t w : trace.watchdogResets) {
          if (w < trace.restarts.front()) feed = w;
        }
        if (feed) samples.push_back(static_cast<double>(trace.restarts.front() - *feed));
      }
      meanSlack = kJitterCycles;
      minimum = 1;  // one time-out is a whole measurement
      break;
    }
    case Figure::kPwmHighTime: {
      std::vector<std::uint64_t> rise = Edges(trace, claim.timer, claim.comp, true);
      std::vector<std::uint64_t> fall = Edges(trace, claim.timer, claim.comp, false);
      for (std::size_t k = 0; k + 1 < rise.size(); ++k) {
        if (!trace.SameRun(rise[k], rise[k + 1])) continue;
        for (std::uint64_t f : fall) {
          if (f > rise[k] && f <= rise[k + 1]) {
            samples.push_back(static_cast<double>(f - rise[k]));
            break;
          }
        }
      }
      // From a rise to a fall: the two events come late by different amounts, a cycle
      // apart on average.
      meanSlack = kRaiseLateness;
      break;
    }
  }
  outcome.samples = static_cast<int>(samples.size());
  // Telescoping holds within one run: every restart brings its own lateness.
  if (claim.kind != Figure::kOverflowInterval && claim.kind != Figure::kReloadTogglePeriod &&
      claim.kind != Figure::kPwmHighTime) {
    meanSlack *= static_cast<double>(1 + trace.restarts.size());
  }
  if (samples.size() < minimum && handler && trace.BusyShare() > kBusyShare) {
    outcome.reason = kBusyReason;
    return outcome;
  }
  if (samples.size() < minimum) {
    outcome.result = TimingOutcome::Result::kMismatch;
    outcome.reason = !problem.empty()
                         ? problem
                         : "only " + std::to_string(samples.size()) + " interval(s) in " +
                               std::to_string(trace.end - trace.mainLoop.value_or(0)) +
                               " simulated cycles";
    return outcome;
  }
  double claimed = claim.seconds;
  double mean = 0;
  bool outlier = false;
  for (double cycles : samples) {
    mean += cycles / static_cast<double>(samples.size());
    if (std::fabs(cycles / hz - claimed) > claimed * claim.tolerance + slack / hz) outlier = true;
  }
  mean /= hz;
  outcome.observed = mean;
  outcome.error = std::fabs(mean - claimed) / claimed;
  bool off = std::fabs(mean - claimed) > claimed * claim.tolerance + meanSlack / hz;
  outcome.result =
      off || outlier ? TimingOutcome::Result::kMismatch : TimingOutcome::Result::kMatched;
  if (off) {
    outcome.reason = "their mean is outside the claim's printed precision";
  } else if (outlier) {
    outcome.reason = "an interval more than " + std::to_string(int(slack)) + " cycles off";
  }
  return outcome;
}

}  // namespace megainit::test
