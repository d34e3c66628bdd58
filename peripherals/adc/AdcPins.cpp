#include "peripherals/adc/AdcPins.h"

#include "peripherals/adc/AdcCode.h"
#include "peripherals/adc/AdcPage.h"

namespace megainit {

// The pins of the channel adc_init selects, whether or not the converter is enabled yet.
std::vector<PinUse> AdcPinUses(const AdcSettings& s, const Device& device) {
  AdcPins channel = AdcPinsOf(AdcListIndex(s.channel, AdcChannelItems(device)), device);
  // An offset measurement reads one pin as both inputs.
  int negative = channel.negative == channel.positive ? -1 : channel.negative;
  std::vector<PinUse> pins;
  for (int pin : {channel.positive, negative}) {
    if (pin >= 0) pins.push_back({AdcChannelPin(pin), PinNeed::kAnalog, AdcPage::kChannelList});
  }
  return pins;
}

}  // namespace megainit
