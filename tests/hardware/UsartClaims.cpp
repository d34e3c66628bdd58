// The USART page: U2X and MPCM in UCSRA, the enables and UCSZ2 in UCSRB, the frame in
// UCSRC (the write with URSEL set); the nearest baud rate is what the firmware's UBRR
// gives.
#include "hardware/HardwarePage.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit::test {
namespace {

using P = UsartPage;

// The data sheet's rates: f / (16 (UBRR + 1)) asynchronous, f / 8 (...) with U2X,
// f / 2 (...) for a synchronous master.
std::optional<double> Baud(const WrittenRegisters& written, double crystalHz) {
  std::optional<int> low = written.Value("UBRRL");
  std::optional<int> high = written.Value("UBRRH", 0);
  if (!low || !high) return std::nullopt;
  int ubrr = ((*high & 0x0F) << 8) | *low;
  int divisor = written.Bit("UCSRC", "UMSEL", 1) ? 2 : written.Bit("UCSRA", "U2X") ? 8 : 16;
  return crystalHz / (divisor * (ubrr + 1.0));
}

}  // namespace

std::vector<RegisterClaim> UsartRegisterClaims(const LoadedPage& view) {
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "串口通信");
  claims.Bit("UCSRA", "U2X", page.IsChecked(P::kU2xCheck), Shown(page, P::kU2xCheck));
  claims.Bit("UCSRA", "MPCM", page.IsChecked(P::kMpcmCheck), Shown(page, P::kMpcmCheck));
  for (auto [box, bit] : {std::pair{P::kRxcieCheck, "RXCIE"}, std::pair{P::kTxcieCheck, "TXCIE"},
                          std::pair{P::kUdrieCheck, "UDRIE"}, std::pair{P::kRxenCheck, "RXEN"},
                          std::pair{P::kTxenCheck, "TXEN"}}) {
    claims.Bit("UCSRB", bit, page.IsChecked(box), Shown(page, box));
  }
  claims.SelectByBit7("UCSRC", 1);
  claims.Bit("UCSRC", "URSEL", true, "");
  int size = SelectionOf(page, P::kSizeList);  // UCSZ2:0
  if (size >= 0) {
    claims.Bit("UCSRB", "UCSZ2", size >= 4, Shown(page, P::kSizeList));
    claims.Field("UCSRC", {"UCSZ0", "UCSZ1"}, size & 3, Shown(page, P::kSizeList));
  }
  if (int mode = SelectionOf(page, P::kModeList); mode >= 0) {
    claims.Bit("UCSRC", "UMSEL", mode != 0, Shown(page, P::kModeList));
  }
  if (int parity = SelectionOf(page, P::kParityList); parity >= 0) {
    claims.Field("UCSRC", {"UPM0", "UPM1"}, parity, Shown(page, P::kParityList));
  }
  if (int stop = SelectionOf(page, P::kStopList); stop >= 0) {
    claims.Bit("UCSRC", "USBS", stop != 0, Shown(page, P::kStopList));
  }
  if (int polarity = SelectionOf(page, P::kPolarityList); polarity >= 0) {
    claims.Bit("UCSRC", "UCPOL", polarity != 0, Shown(page, P::kPolarityList));
  }
  return claims.Take();
}

std::vector<FigureClaim> UsartFigures(const LoadedPage& view) {
  const std::string& text = view.page.Text(P::kBaudMessage);
  // The nearest rate is a whole number of bit/s, cut down from the true rate.
  std::optional<ShownFigure> shown =
      ShownNumber(text, "最接近的波特率为([0-9.]+) kbit/s", 1000, true);
  if (!shown) shown = ShownNumber(text, "最接近的波特率为([0-9]+) bit/s", 1, true);
  if (!shown) return {};
  return {{"串口通信", "nearest baud rate (bit/s)", Shown(view.page, P::kBaudMessage), shown->value,
           shown->tolerance, Baud}};
}

}  // namespace megainit::test
