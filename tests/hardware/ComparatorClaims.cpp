// The analog comparator page: ACSR's bits and interrupt mode; an ADC channel as the
// negative input also sets ACME, clears ADEN and selects the channel in MUX2:0.
#include "hardware/HardwarePage.h"
#include "peripherals/comparator/ComparatorPage.h"

namespace megainit::test {

std::vector<RegisterClaim> ComparatorRegisterClaims(const LoadedPage& view) {
  using P = ComparatorPage;
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "模拟比较器");
  for (auto [box, bit] :
       {std::pair{P::kDisableCheck, "ACD"}, std::pair{P::kBandGapCheck, "ACBG"},
        std::pair{P::kInterruptCheck, "ACIE"}, std::pair{P::kInputCaptureCheck, "ACIC"}}) {
    claims.Bit("ACSR", bit, page.IsChecked(box), Shown(page, box));
  }
  if (int mode = SelectionOf(page, P::kModeList); mode >= 0) {
    claims.Field("ACSR", {"ACIS0", "ACIS1"}, mode, Shown(page, P::kModeList));
  }
  // AIN1, then ADC0 to ADC7 through the multiplexer.
  if (int input = SelectionOf(page, P::kNegativeInputList); input > 0) {
    std::string shown = Shown(page, P::kNegativeInputList);
    claims.Bit("SFIOR", "ACME", true, shown);
    claims.Bit("ADCSRA", "ADEN", false, shown);
    claims.Field("ADMUX", {"MUX0", "MUX1", "MUX2"}, input - 1, shown);
  }
  return claims.Take();
}

}  // namespace megainit::test
