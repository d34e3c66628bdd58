#include "peripherals/twi/TwiPins.h"

#include "peripherals/twi/TwiPage.h"

namespace megainit {

// With TWEN the TWI takes SCL and SDA over from the port.
std::vector<PinUse> TwiPinUses(const TwiSettings& s, const Device& /*device*/) {
  if (s.twen == 0) return {};
  return {{PinFunction::kScl, PinNeed::kTaken, TwiPage::kEnableCheck},
          {PinFunction::kSda, PinNeed::kTaken, TwiPage::kEnableCheck}};
}

}  // namespace megainit
