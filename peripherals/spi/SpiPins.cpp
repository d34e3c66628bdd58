#include "peripherals/spi/SpiPins.h"

#include "peripherals/spi/SpiPage.h"

namespace megainit {

// An enabled SPI: the master drives SCK and MOSI through the port and reads MISO; the
// slave's SCK, MOSI and SS are inputs whatever the port says, and it drives MISO only
// where the port makes it an output. (SS of a master is a rule of its own.)
std::vector<PinUse> SpiPinUses(const SpiSettings& s, const Device& /*device*/) {
  if (s.spiEnable == 0) return {};
  if (s.role != 0) {
    return {{PinFunction::kSck, PinNeed::kOutput, SpiPage::kMasterRadio, "spi-pin-input"},
            {PinFunction::kMosi, PinNeed::kOutput, SpiPage::kMasterRadio, "spi-pin-input"},
            {PinFunction::kMiso, PinNeed::kTaken, SpiPage::kMasterRadio}};
  }
  std::vector<PinUse> pins{
      {PinFunction::kMiso, PinNeed::kOutputIf, SpiPage::kSlaveRadio, "spi-pin-input"}};
  for (PinFunction f : {PinFunction::kSck, PinFunction::kMosi, PinFunction::kSs}) {
    pins.push_back({f, PinNeed::kTaken, SpiPage::kSlaveRadio});
  }
  return pins;
}

}  // namespace megainit
