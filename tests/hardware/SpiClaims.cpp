// The SPI page: SPCR's bits from the boxes, radios and lists, SPI2X in SPSR; the clock
// message is the SCK a master makes with the prescaler the firmware writes.
#include "hardware/HardwarePage.h"
#include "peripherals/spi/SpiPage.h"

namespace megainit::test {
namespace {

using P = SpiPage;

// SCK of a master: the crystal divided by 4, 16, 64 or 128, twice as fast with SPI2X.
std::optional<double> SpiClock(const WrittenRegisters& written, double crystalHz) {
  if (!written.Value("SPCR") || !written.Bit("SPCR", "MSTR")) return std::nullopt;
  static const int kDivider[] = {4, 16, 64, 128};
  double sck = crystalHz / kDivider[written.Field("SPCR", {"SPR0", "SPR1"})];
  return written.Bit("SPSR", "SPI2X") ? 2 * sck : sck;
}

}  // namespace

std::vector<RegisterClaim> SpiRegisterClaims(const LoadedPage& view) {
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "SPI");
  claims.Bit("SPCR", "SPIE", page.IsChecked(P::kInterruptCheck), Shown(page, P::kInterruptCheck));
  claims.Bit("SPCR", "SPE", page.IsChecked(P::kEnableCheck), Shown(page, P::kEnableCheck));
  claims.Bit("SPCR", "DORD", page.IsChecked(P::kLowFirstRadio), Shown(page, P::kLowFirstRadio));
  claims.Bit("SPCR", "MSTR", page.IsChecked(P::kMasterRadio), Shown(page, P::kMasterRadio));
  // The mode items are CPOL * 2 + CPHA.
  if (int mode = SelectionOf(page, P::kModeList); mode >= 0) {
    claims.Field("SPCR", {"CPHA", "CPOL"}, mode, Shown(page, P::kModeList));
  }
  if (int prescaler = SelectionOf(page, P::kPrescalerList); prescaler >= 0) {
    claims.Field("SPCR", {"SPR0", "SPR1"}, prescaler, Shown(page, P::kPrescalerList));
  }
  claims.Bit("SPSR", "SPI2X", page.IsChecked(P::kDoubleSpeedCheck),
             Shown(page, P::kDoubleSpeedCheck));
  return claims.Take();
}

std::vector<FigureClaim> SpiFigures(const LoadedPage& view) {
  // A slave's clock comes from its master, whatever the page prints.
  if (!view.page.IsChecked(P::kMasterRadio)) return {};
  const std::string& text = view.page.Text(P::kClockLine);
  std::optional<ShownFigure> shown = ShownNumber(text, "SPI时钟频率为([0-9.]+) KHz", 1000);
  if (!shown) shown = ShownNumber(text, "SPI时钟频率为([0-9]+) Hz", 1, true);
  if (!shown) return {};
  return {{"SPI", "SCK (Hz)", Shown(view.page, P::kClockLine), shown->value, shown->tolerance,
           SpiClock}};
}

}  // namespace megainit::test
