/*
 * Converts between TWBR and bit rate in both directions and words the results for the page. The
 * search rates its candidates through TwiBitRate, the same formula that turns a register value
 * into a rate, so its result and a plain register rate agree. TwiRangeText takes a list index,
 * while the rate and search functions take the prescaler P itself.
 */
#include "peripherals/twi/TwiRate.h"

#include <cmath>

#include "core/CoreEnglish.h"
#include "core/Format.h"
#include "peripherals/twi/TwiEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kTwiEnglish> Tr;

// The divisor of a TWBR value; a factor of 1/(divisor * 1000) gives the rate in KHz.
double KhzFactor(int twbr, int p) {
  return 1.0 / ((16.0 + 2.0 * twbr * p) * 1000.0);
}

}  // namespace

int TwiPrescaler(int index) {
  return index >= 0 && index < static_cast<int>(kTwiPrescalers.size())
             ? kTwiPrescalers[static_cast<std::size_t>(index)]
             : 0;
}

double TwiBitRate(double hz, int twbr, int p) {
  return hz / (2.0 * twbr * p + 16.0);
}

std::string TwiRangeText(double hz, int index) {
  int p = TwiPrescaler(index);
  if (p == 0) return {};
  double lowest = hz * KhzFactor(255, p);
  double highest = hz * KhzFactor(0, p);
  double masterLimit = hz * KhzFactor(10, p);
  // The prescaler 1 has its own wording.
  const char* format =
      index == 0 ? Tr("TWI的通信速率范围为%.2f KHz ~ %.2f KHz\r注:主机速率不应超过%.3f KHz")
                 : Tr("TWI的通速率范围为%.2f KHz ~ %.2f KHz\r注:主机速率不应超过%.3f KHz");
  return Format(format, lowest, highest, masterLimit);
}

std::optional<TwiRateMatch> SearchTwiBitRate(double hz, int p, double wantedHz) {
  // The negated comparison also rejects NaN, which a plain test for wantedHz <= 0 would let
  // through.
  if (!(wantedHz > 0) || !std::isfinite(wantedHz) || p <= 0) return std::nullopt;
  // Kept as a double until it is known to fit: a tiny wanted rate gives a huge count.
  double t = std::trunc((hz / wantedHz - 16.0) / (2.0 * p));
  TwiRateMatch match;
  if (t < 0) {
    match.twbr = 0;
  } else if (t >= 255) {
    // Clamping at 255 already, not above it, keeps the n + 1 candidate below within the 8-bit
    // register.
    match.twbr = 255;
  } else {
    // The truncated n gives the rate at or above the wanted one, n + 1 the rate below. At 16 MHz,
    // P 1 and 300000 Hz, t is 18: TWBR 18 makes 307692 Hz and 19 makes 296296 Hz, so 19 wins.
    int n = static_cast<int>(t);
    double r1 = TwiBitRate(hz, n, p);
    double r2 = TwiBitRate(hz, n + 1, p);
    match.twbr = wantedHz - r2 < r1 - wantedHz ? n + 1 : n;
  }
  match.rate = TwiBitRate(hz, match.twbr, p);
  match.error = std::fabs(match.rate - wantedHz) * 100.0 / wantedHz;
  if (!std::isfinite(match.error)) return std::nullopt;
  return match;
}

std::string TwiNearestRateText(const TwiRateMatch& match, bool khz) {
  std::string error = IsPrintableFigure(match.error) ? Format("%.3f%%", match.error)
                                                     : std::string(CoreTr(kOutOfRangeText));
  return khz ? Format(Tr("产生的最接近频率为%.3f KHz,误差为%s"), match.rate * 0.001, error.c_str())
             : Format(Tr("产生的最接近频率为%.3f Hz,误差为%s"), match.rate, error.c_str());
}

std::string TwiRateText(double rateHz, bool khz) {
  return khz ? Format(Tr("产生的频率为%.3f KHz"), rateHz * 0.001)
             : Format(Tr("产生的频率为%.3f Hz"), rateHz);
}

}  // namespace megainit
