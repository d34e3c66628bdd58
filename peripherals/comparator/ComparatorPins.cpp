#include "peripherals/comparator/ComparatorPins.h"

#include "peripherals/comparator/ComparatorCode.h"
#include "peripherals/comparator/ComparatorPage.h"

namespace megainit {

// A comparator that is not disabled reads AIN0 (unless the band-gap replaces it) and
// AIN1 or the ADC channel the multiplexer selects.
std::vector<PinUse> ComparatorPinUses(const ComparatorSettings& s, const Device& /*device*/) {
  if (s.disabled != 0) return {};
  std::vector<PinUse> pins;
  if (s.bandGap == 0) {
    pins.push_back({PinFunction::kAin0, PinNeed::kAnalog, ComparatorPage::kBandGapCheck});
  }
  int channel = ComputeComparatorRegisters(s).adcChannel;
  pins.push_back({channel < 0 ? PinFunction::kAin1 : AdcChannelPin(channel), PinNeed::kAnalog,
                  ComparatorPage::kNegativeInputList});
  return pins;
}

}  // namespace megainit
