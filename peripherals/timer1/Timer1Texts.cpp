#include "peripherals/timer1/Timer1Texts.h"

#include "core/Format.h"
#include "peripherals/timer1/Timer1Clock.h"
#include "peripherals/timer1/Timer1English.h"
#include "peripherals/timer1/Timer1Mode.h"

namespace megainit::timer1 {

namespace {

constexpr Translator<kTimer1English> Tr;

}  // namespace

std::string ResultLineText(int unit, double achieved, double error) {
  if (!IsUnit(unit)) return {};
  return Format(Tr("产生的最接近%s为%.3f %s,误差为%.3f%%"), unit <= kS ? Tr("时间") : Tr("频率"),
                achieved, kUnitNames[unit], error);
}

std::string DutyText(char channel, int mode, int action, int position, int maximum,
                     double periodUs) {
  double p = periodUs;
  if (action != 2 && action != 3) {
    if (p * 0.000001 > 1.0) return Format(Tr("%c没输出,周期为%.3f s\r"), channel, p * 0.000001);
    if (p * 0.001 > 1.0) return Format(Tr("%c没输出,周期为%.3f ms\r"), channel, p * 0.001);
    return Format(Tr("%c没输出,周期为%.3f us\r"), channel, p);
  }
  // Fast PWM sets the pin at BOTTOM and clears it one step after the match: OCR + 1 of
  // TOP + 1 steps. Phase correct PWM is high for OCR of TOP steps each way. In 64 bits,
  // so that no slider range a file can hold overflows.
  long long h = position;
  long long t = maximum;
  if (IsFastPwm(mode)) {
    ++h;
    ++t;
  }
  // Only a hand-edited record gives a slider without a range.
  if (t <= 0) return Format(Tr("%c的计数范围为0,无法计算占空比\r"), channel);
  long long numerator = action == 2 ? h : t - h;
  double share = static_cast<double>(h * 100) / static_cast<double>(t);
  double duty = action == 2 ? share : 100 - share;
  double highUs = static_cast<double>(numerator) * p / static_cast<double>(t);
  if (p * 0.000001 > 1.0) {
    return Format(Tr("%c占空比:%.3f%%,周期:%.3f s,高:%.3f ms\r"), channel, duty, p * 0.000001,
                  static_cast<double>(numerator) * p / static_cast<double>(1000 * t));
  }
  if (p * 0.001 > 1.0) {
    return Format(Tr("%c占空比:%.3f%%,周期:%.3f ms,高:%.3f us\r"), channel, duty, p * 0.001,
                  highUs);
  }
  return Format(Tr("%c占空比:%.3f%%,周期:%.3f us,高:%.3f us\r"), channel, duty, p, highUs);
}

std::string PhaseShiftText(char channel, int position, int maximum) {
  // The output toggles (position + 1) steps after the TOP match, of TOP + 1 steps per
  // half period. At the TOP itself both toggle together.
  if (maximum <= 0 || position == maximum) return Format(Tr("%c信号的相移角为0.0度\r"), channel);
  double steps = static_cast<double>((position + 1LL) * 180);
  double angle = 180 - steps / static_cast<double>(maximum + 1LL);
  return Format(Tr("%c信号的相移角为%.3f度\r"), channel, angle);
}

}  // namespace megainit::timer1
