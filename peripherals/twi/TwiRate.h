// The TWI page's calculators: the range of bit rates a crystal and prescaler allow, and
// the search for the TWBR value whose rate is nearest a wanted one.
//
// SCL = f / (16 + 2 * TWBR * P), with P = 4^TWPS (1, 4, 16, 64).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace megainit {

inline constexpr std::array<int, 4> kTwiPrescalers{1, 4, 16, 64};

// The prescaler P of a TWPS1:0 index; 0 for an index outside the list.
int TwiPrescaler(int index);

// The bit rate in Hz that TWBR and P give at a crystal of hz.
double TwiBitRate(double hz, int twbr, int p);

// The two-line range message: the rates of TWBR 255 and 0 and the master limit (TWBR
// 10), in KHz. index is the prescaler list's, 0-3.
std::string TwiRangeText(double hz, int index);

struct TwiRateMatch {
  int twbr = 0;
  double rate = 0;   // Hz
  double error = 0;  // percent of the wanted rate
};

// The TWBR whose rate is nearest wantedHz (a tie keeps the smaller TWBR), clamped to
// 0-255. None when wantedHz is no usable rate: not a positive finite number, or so
// small that its error has no finite figure.
std::optional<TwiRateMatch> SearchTwiBitRate(double hz, int p, double wantedHz);

// The nearest-rate line, in KHz or Hz as the unit list shows; an error too large to print
// reads "超出范围".
std::string TwiNearestRateText(const TwiRateMatch& match, bool khz);
// The line without a wanted rate to compare with: only the rate the registers give.
std::string TwiRateText(double rateHz, bool khz);

}  // namespace megainit
