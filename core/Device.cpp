#include "core/Device.h"

#include <algorithm>

namespace megainit {
namespace {

using std::string_view_literals::operator""sv;

// avr-libc's vector names of each chip in vector order, from INT0 (vector 2) on.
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
// Columns: name, ICC header, vectors, port pins A-D, INT2, Timer0 compare unit, ADC
// channel codes, SIG_UART_* names, watchdog prescaler change, package, TOSC on XTAL.
// clang-format off
constexpr std::array<Device, 3> kDevices{{
    {"M8",  "ioM8v.h",  kAtmega8Vectors,  {0x00, 0xFF, 0x7F, 0xFF}, false, false, 16, true,
     WatchdogChange::kTimedByWdce, DipPackage::k28Pin, true},
    {"M16", "ioM16v.h", kAtmega16Vectors, {0xFF, 0xFF, 0xFF, 0xFF}, true,  true,  32, false,
     WatchdogChange::kAtOnce,      DipPackage::k40Pin, false},
    {"M32", "ioM32v.h", kAtmega32Vectors, {0xFF, 0xFF, 0xFF, 0xFF}, true,  true,  32, false,
     WatchdogChange::kAtOnce,      DipPackage::k40Pin, false},
}};
// clang-format on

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
