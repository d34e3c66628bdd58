// What differs between the chips of the device list: one descriptor per chip, looked up
// once from the list's text when the device changes. Code asks the descriptor what the
// chip has, never its name.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace megainit {

// How watchdog_init may change the watchdog prescaler.
enum class WatchdogChange {
  kAtOnce,       // WDTOE guards only turning the watchdog off (ATmega16, ATmega32)
  kTimedByWdce,  // new WDP bits count only within four cycles of setting WDCE and WDE
};

// Which DIP package the pin check counts pins of.
enum class DipPackage {
  k40Pin,  // ATmega16, ATmega32
  k28Pin,  // ATmega8
};

struct Device {
  std::string_view name;       // the device list's text, "M8"
  std::string_view iccHeader;  // the device header the ICC text includes, "ioM8v.h"
  // avr-libc's vector names (without "_vect") in vector order from vector 2 on: the
  // generated text counts the reset vector as 1.
  std::span<const std::string_view> vectors;
  // Bit n of entry p: the chip has port pin n of port A + p.
  std::array<std::uint8_t, 4> portPins;
  bool hasInt2;
  bool hasTimer0Compare;  // OCR0, OC0, FOC0 and the compare interrupt
  int adcChannelCodes;    // 32 with MUX4 (codes 8-29 differential), 16 without
  // avr-libc's header names the USART's SIGNAL vectors SIG_UART_* only.
  bool uartSignalNames;
  WatchdogChange watchdogChange;
  DipPackage package;
  // The 28-pin package's TOSC1/TOSC2 are its XTAL1/XTAL2.
  bool toscOnCrystalPins;

  bool HasPort(int port) const { return portPins[static_cast<std::size_t>(port)] != 0; }
  bool HasDifferentialAdc() const { return adcChannelCodes > 16; }
  // The vector number of an avr-libc vector name ("INT0" is 2), 0 where the chip lacks it.
  int VectorNumber(std::string_view name) const;
  // The name of vector `number`, empty where the chip has no such vector.
  std::string_view VectorName(int number) const;
};

// Every chip, in the device list's order.
std::span<const Device> Devices();

// The descriptor of a device list text. A text that names no chip gets the ATmega32's, as
// every page assumes before it hears of a device.
const Device& DeviceOf(std::string_view listText);

// The ATmega32: the pages' state before a device is chosen, and the vector numbers of
// the pages' source fragments.
const Device& Atmega32();

}  // namespace megainit
