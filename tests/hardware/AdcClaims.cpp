// The ADC page: reference, adjustment and channel in ADMUX, the trigger source in SFIOR,
// the prescaler and the four control bits in ADCSRA; the clock message's figures follow
// from the prescaler the firmware writes.
#include "hardware/HardwarePage.h"
#include "peripherals/adc/AdcPage.h"

namespace megainit::test {
namespace {

using P = AdcPage;

// The ADC clock the written ADPS bits give (ADPS 0 divides by 2 as 1 does).
std::optional<double> AdcClock(const WrittenRegisters& written, double crystalHz) {
  if (!written.Value("ADCSRA")) return std::nullopt;
  int adps = written.Field("ADCSRA", {"ADPS0", "ADPS1", "ADPS2"});
  return crystalHz / (adps == 0 ? 2 : 1 << adps);
}

}  // namespace

std::vector<RegisterClaim> AdcRegisterClaims(const LoadedPage& view) {
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "ADC");
  // AREF, AVCC, the internal 2.56 V: REFS1:0 = 00, 01, 11.
  if (int reference = SelectionOf(page, P::kReferenceList); reference >= 0) {
    std::string shown = Shown(page, P::kReferenceList);
    claims.Bit("ADMUX", "REFS0", reference != 0, shown);
    claims.Bit("ADMUX", "REFS1", reference == 2, shown);
  }
  claims.Bit("ADMUX", "ADLAR", page.IsChecked(P::kLeftRadio), Shown(page, P::kLeftRadio));
  // The channel items stand in MUX code order, reserved codes included.
  if (int channel = SelectionOf(page, P::kChannelList); channel >= 0) {
    claims.Field("ADMUX", {"MUX0", "MUX1", "MUX2", "MUX3", "MUX4"}, channel,
                 Shown(page, P::kChannelList));
  }
  if (int trigger = SelectionOf(page, P::kTriggerList); trigger >= 0) {
    claims.Field("SFIOR", {"ADTS0", "ADTS1", "ADTS2"}, trigger, Shown(page, P::kTriggerList));
  }
  // "2" to "128": ADPS 1 to 7.
  if (int prescaler = SelectionOf(page, P::kPrescalerList); prescaler >= 0) {
    claims.Field("ADCSRA", {"ADPS0", "ADPS1", "ADPS2"}, prescaler + 1,
                 Shown(page, P::kPrescalerList));
  }
  for (auto [box, bit] :
       {std::pair{P::kEnableCheck, "ADEN"}, std::pair{P::kStartCheck, "ADSC"},
        std::pair{P::kAutoTriggerCheck, "ADATE"}, std::pair{P::kInterruptCheck, "ADIE"}}) {
    claims.Bit("ADCSRA", bit, page.IsChecked(box), Shown(page, box));
  }
  return claims.Take();
}

std::vector<FigureClaim> AdcFigures(const LoadedPage& view) {
  const std::string& text = view.page.Text(P::kClockLabel);
  std::vector<FigureClaim> figures;
  auto add = [&](const char* figure, const char* form, double scale, bool truncated,
                 std::optional<double> (*chip)(const WrittenRegisters&, double)) {
    if (std::optional<ShownFigure> shown = ShownNumber(text, form, scale, truncated)) {
      figures.push_back(
          {"ADC", figure, Shown(view.page, P::kClockLabel), shown->value, shown->tolerance, chip});
    }
  };
  add("ADC clock (Hz)", "ADC时钟频率为([0-9]+) KHz", 1000, true, AdcClock);
  // Thirteen ADC clocks a conversion.
  add("conversion time (s)", "转换时间为([0-9]+) us", 1e-6, true,
      [](const WrittenRegisters& w, double hz) -> std::optional<double> {
        std::optional<double> clock = AdcClock(w, hz);
        return clock ? std::optional<double>(13 / *clock) : std::nullopt;
      });
  add("sampling rate (Hz)", "采样频率为([0-9.]+) KHz", 1000, false,
      [](const WrittenRegisters& w, double hz) -> std::optional<double> {
        std::optional<double> clock = AdcClock(w, hz);
        return clock ? std::optional<double>(*clock / 13) : std::nullopt;
      });
  return figures;
}

}  // namespace megainit::test
