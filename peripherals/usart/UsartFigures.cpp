/*
 * Recomputes the baud error of a settings record from its stored UBRR and wanted rate, without
 * searching again, and yields at most one figure, tied to the page's baud message.
 */
#include "peripherals/usart/UsartFigures.h"

#include "core/CrystalHz.h"
#include "peripherals/usart/BaudRate.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit {

std::vector<PageFigure> UsartFigures(const UsartSettings& s, double crystalMhz,
                                     const Device& /*device*/) {
  // Any mode but 0 counts as synchronous, as in the page's own search.
  BaudClock clock = BaudClockOf(CrystalHz(crystalMhz), s.mode != 0, s.u2x != 0);
  std::optional<double> error = BaudErrorPercent(clock, s.ubrr, s.baud);
  if (!error) return {};
  return {{FigureKind::kBaudError, UsartPage::kBaudMessage, AsPrinted(*error, 2)}};
}

}  // namespace megainit
