#include "peripherals/usart/UsartPins.h"

#include "peripherals/usart/UsartPage.h"

namespace megainit {

// The receiver and transmitter take RXD and TXD over; synchronous mode uses XCK.
std::vector<PinUse> UsartPinUses(const UsartSettings& s, const Device& /*device*/) {
  std::vector<PinUse> pins;
  if (s.rxen != 0) pins.push_back({PinFunction::kRxd, PinNeed::kTaken, UsartPage::kRxenCheck});
  if (s.txen != 0) pins.push_back({PinFunction::kTxd, PinNeed::kTaken, UsartPage::kTxenCheck});
  if (s.mode != 0) pins.push_back({PinFunction::kXck, PinNeed::kTaken, UsartPage::kModeList});
  return pins;
}

}  // namespace megainit
