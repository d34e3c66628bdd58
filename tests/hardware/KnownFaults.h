// Mismatches the suite knows and lists apart, by where they are filed, instead of failing:
// faults filed already and being mended elsewhere (the entry goes once the mend is on
// main, and the same mismatch fails), and behaviour the pages have by design.
#pragma once

namespace megainit::test {

struct KnownFault {
  const char* issue;
  const char* text;
};

// Normal mode with the compare output toggling: the information box promises a square
// wave "whatever TCNTn and OCRn are", but with the overflow handler reloading TCNTn above
// OCRn (OCRn follows TCNTn - 1) the counter never reaches OCRn and the pin stays put.
extern const KnownFault kSquareWaveWithReload;

}  // namespace megainit::test
