#include "peripherals/usart/BaudRate.h"

#include <cmath>
#include <limits>

#include "core/Format.h"
#include "peripherals/usart/UsartEnglish.h"

namespace megainit {

namespace {

constexpr Translator<kUsartEnglish> Tr;

}  // namespace

BaudClock BaudClockOf(std::int32_t crystalHz, bool synchronous, bool doubleSpeed) {
  return {crystalHz, synchronous ? 2 : doubleSpeed ? 8 : 16};
}

std::optional<std::int32_t> WantedBaud(std::string_view text) {
  double value = ParseLeadingDouble(text);
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (!(value >= 1.0)) return std::nullopt;
  return value >= kMax ? std::numeric_limits<std::int32_t>::max()
                       : static_cast<std::int32_t>(value);
}

std::int32_t NearestUbrr(const BaudClock& clock, std::int32_t wanted) {
  if (wanted >= clock.Highest()) return 0;
  if (wanted <= clock.Lowest()) return 0xFFF;
  // Here divisor * wanted < f, so the product stays within 32 bits, and 1 <= q <= 4095.
  // UBRR q - 1 gives f / (k q) >= w, UBRR q gives f / (k (q + 1)) < w: the nearer one
  // wins (as in the data sheet's table of UBRR settings), compared in whole numbers.
  std::int64_t f = clock.crystalHz;
  std::int64_t k = clock.divisor;
  std::int64_t w = wanted;
  std::int64_t q = f / (k * w);
  bool lowerIsNearer = 2 * w * k * q * (q + 1) < f * (2 * q + 1);
  return static_cast<std::int32_t>(lowerIsNearer ? q : q - 1);
}

std::int32_t BaudOf(const BaudClock& clock, std::int32_t ubrr) {
  return clock.crystalHz / (clock.divisor * (ubrr + 1));
}

std::optional<double> BaudErrorPercent(const BaudClock& clock, std::int32_t ubrr,
                                       std::int32_t wanted) {
  if (wanted <= 0) return std::nullopt;
  double exact = clock.crystalHz / (static_cast<double>(clock.divisor) * (ubrr + 1));
  return std::fabs(wanted - exact) / wanted * 100.0;
}

std::string BaudMessage(const BaudClock& clock, std::int32_t ubrr, std::int32_t wanted) {
  std::int32_t nearest = BaudOf(clock, ubrr);
  // The rate of UBRR 4095 unrounded; times 4.096 it is the highest rate in Kbit/s.
  double lowest = clock.crystalHz * (1.0 / (clock.divisor * 4096));
  std::string text = Format(Tr("可产生的波特率范围为%d bit~ %.3f Kbit\r最接近的波特率为"),
                            static_cast<int>(lowest + 0.5), lowest * 4.096);
  text += nearest > 1000 ? Format("%.3f kbit/s", nearest * 0.001)
                         : Format("%d bit/s", static_cast<int>(nearest));
  if (std::optional<double> error = BaudErrorPercent(clock, ubrr, wanted)) {
    text += Format(Tr(",误差为%.2f%%"), *error);
  }
  return text;
}

}  // namespace megainit
