/*
 * Reruns the page's bit-rate search on stored settings and reports the TWBR byte first, then the
 * search's percentage error if it yields a printable one.
 */
#include "peripherals/twi/TwiFigures.h"

#include "core/CrystalHz.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/twi/TwiRate.h"

namespace megainit {

std::vector<PageFigure> TwiFigures(const TwiSettings& s, double crystalMhz,
                                   const Device& /*device*/) {
  std::vector<PageFigure> figures{
      {FigureKind::kTwbr, TwiPage::kResultLabel, static_cast<double>(s.twbr & 0xFF)}};
  if (s.rate == 0) return figures;
  // Any unit other than 0 counts as KHz: rate 100 with unit 1 searches for 100000 Hz.
  double wanted = s.unit != TwiPage::kHz ? s.rate * 1000.0 : s.rate;
  std::optional<TwiRateMatch> match =
      SearchTwiBitRate(CrystalHz(crystalMhz), TwiPrescaler(s.prescaler), wanted);
  if (match && IsPrintableFigure(match->error)) {
    figures.push_back(
        {FigureKind::kNearestError, TwiPage::kResultLabel, AsPrinted(match->error, 3)});
  }
  return figures;
}

}  // namespace megainit
