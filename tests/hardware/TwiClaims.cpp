// The TWI page: TWIE, TWEN and TWEA in TWCR, the address boxes and TWGCE as TWAR, the
// prescaler in TWSR; the rate it reports is the SCL the firmware's TWBR and TWPS give.
#include "hardware/HardwarePage.h"
#include "peripherals/twi/TwiPage.h"

namespace megainit::test {
namespace {

using P = TwiPage;

// SCL = f / (16 + 2 TWBR 4^TWPS).
std::optional<double> Scl(const WrittenRegisters& written, double crystalHz) {
  std::optional<int> twbr = written.Value("TWBR");
  if (!twbr || !written.Value("TWSR")) return std::nullopt;
  int prescaler = 1 << (2 * written.Field("TWSR", {"TWPS0", "TWPS1"}));
  return crystalHz / (16 + 2.0 * *twbr * prescaler);
}

}  // namespace

std::vector<RegisterClaim> TwiRegisterClaims(const LoadedPage& view) {
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "TWI");
  claims.Bit("TWCR", "TWIE", page.IsChecked(P::kInterruptCheck), Shown(page, P::kInterruptCheck));
  claims.Bit("TWCR", "TWEN", page.IsChecked(P::kEnableCheck), Shown(page, P::kEnableCheck));
  claims.Bit("TWCR", "TWEA", page.IsChecked(P::kAckCheck), Shown(page, P::kAckCheck));
  // Boxes 1026-1032 are the address bits 7 to 1.
  int twar = page.IsChecked(P::kGeneralCallCheck) ? 1 : 0;
  for (int box = P::kFirstAddressBox; box <= P::kLastAddressBox; ++box) {
    if (page.IsChecked(box)) twar |= 1 << (7 - (box - P::kFirstAddressBox));
  }
  claims.Byte("TWAR", twar, "boxes 1026-1032 and 1025");
  if (int prescaler = SelectionOf(page, P::kPrescalerList); prescaler >= 0) {
    claims.Field("TWSR", {"TWPS0", "TWPS1"}, prescaler, Shown(page, P::kPrescalerList));
  }
  return claims.Take();
}

std::vector<FigureClaim> TwiFigures(const LoadedPage& view) {
  const std::string& text = view.page.Text(P::kResultLabel);
  std::optional<ShownFigure> shown = ShownNumber(text, "频率为([0-9.]+) KHz", 1000);
  if (!shown) shown = ShownNumber(text, "频率为([0-9.]+) Hz", 1);
  if (!shown) return {};
  return {{"TWI", "bit rate (Hz)", Shown(view.page, P::kResultLabel), shown->value,
           shown->tolerance, Scl}};
}

}  // namespace megainit::test
