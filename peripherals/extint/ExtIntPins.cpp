/*
 * Lists an input pin for each trigger index other than 0, tagged with the id of the list that
 * chose it. Three zeros give an empty vector.
 */
#include "peripherals/extint/ExtIntPins.h"

#include "peripherals/extint/ExtIntPage.h"

namespace megainit {

std::vector<PinUse> ExtIntPinUses(const ExtIntSettings& s, const Device& /*device*/) {
  std::vector<PinUse> pins;
  if (s.int0 != 0) pins.push_back({PinFunction::kInt0, PinNeed::kInput, ExtIntPage::kInt0List});
  if (s.int1 != 0) pins.push_back({PinFunction::kInt1, PinNeed::kInput, ExtIntPage::kInt1List});
  if (s.int2 != 0) pins.push_back({PinFunction::kInt2, PinNeed::kInput, ExtIntPage::kInt2List});
  return pins;
}

}  // namespace megainit
