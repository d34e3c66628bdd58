#include "core/Device.h"

#include <algorithm>

namespace megainit {
namespace {

using std::string_view_literals::operator""sv;

constexpr std::array kAtmega32Vectors{
    "INT0"sv,        "INT1"sv,         "INT2"sv,         "TIMER2_COMP"sv, "TIMER2_OVF"sv,
    "TIMER1_CAPT"sv, "TIMER1_COMPA"sv, "TIMER1_COMPB"sv, "TIMER1_OVF"sv,  "TIMER0_COMP"sv,
    "TIMER0_OVF"sv,  "SPI_STC"sv,      "USART_RXC"sv,    "USART_UDRE"sv,  "USART_TXC"sv,
    "ADC"sv,         "EE_RDY"sv,       "ANA_COMP"sv,     "TWI"sv,         "SPM_RDY"sv};
// The ATmega16 has INT2 and the Timer0 compare vector after the ATmega8's vectors.
constexpr std::array kAtmega16Vectors{
    "INT0"sv,         "INT1"sv,         "TIMER2_COMP"sv, "TIMER2_OVF"sv,  "TIMER1_CAPT"sv,
    "TIMER1_COMPA"sv, "TIMER1_COMPB"sv, "TIMER1_OVF"sv,  "TIMER0_OVF"sv,  "SPI_STC"sv,
    "USART_RXC"sv,    "USART_UDRE"sv,   "USART_TXC"sv,   "ADC"sv,         "EE_RDY"sv,
    "ANA_COMP"sv,     "TWI"sv,          "INT2"sv,        "TIMER0_COMP"sv, "SPM_RDY"sv};
constexpr std::array kAtmega8Vectors{
    "INT0"sv,         "INT1"sv,         "TIMER2_COMP"sv, "TIMER2_OVF"sv, "TIMER1_CAPT"sv,
    "TIMER1_COMPA"sv, "TIMER1_COMPB"sv, "TIMER1_OVF"sv,  "TIMER0_OVF"sv, "SPI_STC"sv,
    "USART_RXC"sv,    "USART_UDRE"sv,   "USART_TXC"sv,   "ADC"sv,        "EE_RDY"sv,
    "ANA_COMP"sv,     "TWI"sv,          "SPM_RDY"sv};

// In the device list's order. The ATmega8 has no port A and no PC7 (PC6 is RESET).
constexpr std::array<Device, 3> kDevices{{
    {.name = "M8",
     .iccHeader = "ioM8v.h",
     .vectors = kAtmega8Vectors,
     .portPins = {0x00, 0xFF, 0x7F, 0xFF},
     .hasInt2 = false,
     .hasTimer0Compare = false,
     .adcChannelCodes = 16,
     .uartSignalNames = true,
     .watchdogChange = WatchdogChange::kTimedByWdce,
     .package = DipPackage::k28Pin,
     .toscOnCrystalPins = true},
    {.name = "M16",
     .iccHeader = "ioM16v.h",
     .vectors = kAtmega16Vectors,
     .portPins = {0xFF, 0xFF, 0xFF, 0xFF},
     .hasInt2 = true,
     .hasTimer0Compare = true,
     .adcChannelCodes = 32,
     .uartSignalNames = false,
     .watchdogChange = WatchdogChange::kAtOnce,
     .package = DipPackage::k40Pin,
     .toscOnCrystalPins = false},
    {.name = "M32",
     .iccHeader = "ioM32v.h",
     .vectors = kAtmega32Vectors,
     .portPins = {0xFF, 0xFF, 0xFF, 0xFF},
     .hasInt2 = true,
     .hasTimer0Compare = true,
     .adcChannelCodes = 32,
     .uartSignalNames = false,
     .watchdogChange = WatchdogChange::kAtOnce,
     .package = DipPackage::k40Pin,
     .toscOnCrystalPins = false},
}};

}  // namespace

int Device::VectorNumber(std::string_view name) const {
  auto found = std::find(vectors.begin(), vectors.end(), name);
  return found == vectors.end() ? 0 : static_cast<int>(found - vectors.begin()) + 2;
}

std::string_view Device::VectorName(int number) const {
  if (number < 2 || number - 2 >= static_cast<int>(vectors.size())) return {};
  return vectors[static_cast<std::size_t>(number - 2)];
}

std::span<const Device> Devices() {
  return kDevices;
}

const Device& DeviceOf(std::string_view listText) {
  for (const Device& device : kDevices) {
    if (device.name == listText) return device;
  }
  return Atmega32();
}

const Device& Atmega32() {
  return kDevices[2];
}

}  // namespace megainit
