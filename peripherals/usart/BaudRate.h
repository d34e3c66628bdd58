// The baud-rate calculator of the USART page: the UBRR nearest to a wanted rate, the
// rate the chip then makes, and the page's two-line message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace megainit {

// How the USART divides the crystal: BAUD = f / (divisor * (UBRR + 1)).
struct BaudClock {
  std::int32_t crystalHz = 0;
  int divisor = 16;  // 2 synchronous, 8 asynchronous with U2X, 16 without

  std::int32_t Highest() const { return crystalHz / divisor; }          // UBRR 0
  std::int32_t Lowest() const { return crystalHz / (divisor * 4096); }  // UBRR 4095
};

BaudClock BaudClockOf(std::int32_t crystalHz, bool synchronous, bool doubleSpeed);

// The wanted rate a text asks for: its leading decimal number, the rest ignored,
// truncated toward zero and held to 32 bits. Nothing for a text that holds no rate
// above 0 bit/s (empty, not a number, 0 or negative).
std::optional<std::int32_t> WantedBaud(std::string_view text);

// The UBRR whose rate is nearest a wanted rate above 0; rates outside the clock's range
// give 0 or 4095.
std::int32_t NearestUbrr(const BaudClock& clock, std::int32_t wanted);

// The rate the chip makes with a UBRR of 0 to 4095.
std::int32_t BaudOf(const BaudClock& clock, std::int32_t ubrr);

// The error of the rate UBRR gives against a wanted rate, in percent of the wanted rate:
// against the exact rate the registers give, not its whole number of bit/s. None without
// a wanted rate (0 or below).
std::optional<double> BaudErrorPercent(const BaudClock& clock, std::int32_t ubrr,
                                       std::int32_t wanted);

// The range of rates, the rate UBRR makes and its error against the wanted rate: the
// nearest rate in kbit/s above 1000 bit/s, else in bit/s; the error from the exact rate.
// A lone CR breaks the two lines. Without a wanted rate (0 or below, as a loaded record
// may hold) there is no error figure.
std::string BaudMessage(const BaudClock& clock, std::int32_t ubrr, std::int32_t wanted);

}  // namespace megainit
