// Mismatches the suite knows: faults filed already and being mended elsewhere, and one
// behaviour the program has by design. A mismatch that is one of them is listed apart,
// by its issue, instead of failing the suite; once a mend is on main its entry goes, and
// the same mismatch fails.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/PageTable.h"
#include "core/Page.h"
#include "hardware/Claims.h"
#include "hardware/SimTrace.h"
#include "hardware/TimingCheck.h"

namespace megainit::test {

struct KnownFault {
  const char* issue;
  const char* text;
};

// The register values a page's record holds (what GetSettings stores), for the pages
// whose register edits are known to show something else.
std::map<std::string, int> RecordRegisters(PageId id, Page& page);

// record: RecordRegisters of the claim's page.
const KnownFault* KnownRegisterFault(const RegisterClaim& claim, std::uint8_t written,
                                     const std::map<std::string, int>& record);
// A line of the generated source that a save and load changed: before, after.
using ChangedLine = std::pair<std::string, std::string>;
const KnownFault* KnownRoundTripChange(const std::vector<ChangedLine>& lines);
const KnownFault* KnownTimingFault(const TimingClaim& claim, const TimingOutcome& outcome,
                                   const SimTrace& trace, double hz);

}  // namespace megainit::test
