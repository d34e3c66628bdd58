// Mismatches the suite knows and lists apart, by where they are filed, instead of failing:
// faults filed already and being mended elsewhere (the entry goes once the mend is on
// main, and the same mismatch fails), and behaviour the pages have by design.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace megainit::test {

struct KnownFault {
  const char* issue;
  const char* text;
};

// A line of the generated source that a save and load changed: before, after.
using ChangedLine = std::pair<std::string, std::string>;

// Loading a settings file replays the timer pages' handlers, which recompute what they
// compute from the controls as far as the load has set them.
const KnownFault* KnownRoundTripChange(const std::vector<ChangedLine>& lines);

}  // namespace megainit::test
