// Mismatches the suite knows and lists apart, by where they are filed, instead of failing:
// faults filed already and being mended elsewhere (the entry goes once the mend is on
// main, and the same mismatch fails), and behaviour the pages have by design. There are
// none at present; a claim names its entry in TimingClaim::known or Finding::known.
#pragma once

namespace megainit::test {

struct KnownFault {
  const char* issue;
  const char* text;
};

}  // namespace megainit::test
