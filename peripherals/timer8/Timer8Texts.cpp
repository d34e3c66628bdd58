/*
 * Works out the rates, periods and duty cycle of an 8-bit timer from its clock X and division
 * factor N, and words them in the current language. CtcRangeOf, SquareWaveOf and
 * ReloadSquareWaveOf return bare numbers, and PwmFrequency's result is an input of both
 * PwmFrequencyText and DutyText. No state is kept between calls. N must not be 0: the frequencies
 * divide by it, and CtcRangeOf does so in integers.
 */
#include "peripherals/timer8/Timer8Texts.h"

#include "core/Format.h"
#include "peripherals/timer8/Timer8English.h"

namespace megainit {

namespace {

constexpr Translator<kTimer8English> Tr;

}  // namespace

std::string ClockFiguresText(int x, int divider) {
  double khz = x / static_cast<double>(1000 * divider);
  double lowestHz = x / static_cast<double>(256 * divider);
  double stepUs = (divider * 1000000) / static_cast<double>(x);
  // True while 256 counts last at most 10 ms: at 8 MHz, N = 8 gives 0.0256 and shows 256 us, N =
  // 1024 gives 3.2768 and shows 32.768 ms.
  if ((divider * 25600) / static_cast<double>(x) <= 1.0) {
    return Format(Tr("%.3f kHz,最小定时频率%.3f Hz\r\r最大定时间隔为%.3f us,单步间隔%.3f us"), khz,
                  lowestHz, 256.0 * divider * 1000000 / x, stepUs);
  }
  return Format(Tr("%.3f kHz,最小定时频率%.3f Hz\r\r最大定时间隔为%.3f ms,单步间隔%.3f us"), khz,
                lowestHz, 256.0 * divider * 1000 / x, stepUs);
}

std::optional<CtcRange> CtcRangeOf(int x, int divider) {
  // At 8 MHz and N = 64, q is 62500: 0.244 to 62.5 kHz, 16 to 4096 us.
  int q = x / (2 * divider);
  if (q == 0) return std::nullopt;
  return CtcRange{q * 0.00000390625, q * 0.001, 1000000.0 / q, 256000000.0 / q};
}

SquareWave SquareWaveOf(int x, int divider) {
  return {512.0 * divider * 1000000 / x, x / (512.0 * divider * 1000)};
}

SquareWave ReloadSquareWaveOf(int x, int divider, int reload) {
  double counts = 2.0 * (256 - reload);
  return {counts * divider * 1000000 / x, x / (counts * divider * 1000)};
}

std::string ReloadSquareWaveText(char timer, const SquareWave& wave) {
  return Format(Tr("      OCR%c取0xFF,每次溢出时OC%c取反,产生\r周期为%.3f us\r频率为%.3f KHz\r"
                   "占空比为50%%的方波"),
                timer, timer, wave.periodUs, wave.khz);
}

std::string NoReloadSquareWaveText(char timer) {
  return Format(Tr("溢出中断把TCNT%c重装为0xFF,计数器不经过任何比较值,\rOC%c不会取反,不产生方波"),
                timer, timer);
}

std::string ForceCompareText() {
  return Tr(
      "当模拟匹配不与OCR2匹配冲突,即不可能产生OCR0匹配时\r将产生的占空比为50%的方波---"
      "在溢出中断中不断使FOC2置1,\r周期为下面最接近时间的2倍---但当定时很小时,由于置FOC2\r"
      "频率为下面最接近频率的1/2倍-也需时间,可能会存在误差");
}

double PwmFrequency(int x, int divider, int mode) {
  if (mode == kModeFastPwm) return x / static_cast<double>(256 * divider);
  if (mode == kModePhaseCorrect) return x / static_cast<double>(510 * divider);
  return 0;
}

std::string PwmFrequencyText(double hz) {
  double khz = hz * 0.001;
  // Exactly 1000 Hz stays in Hz.
  if (khz > 1.0) return Format(Tr("\rPWM 的频率为\r%.3f KHz"), khz);
  return Format(Tr("\rPWM 的频率为\r%.3f Hz"), hz);
}

std::string DutyText(int mode, int action, int ocr, double pwmHz) {
  if (action != 2 && action != 3) return Timer8Tr(kNoPwmOutputText);
  if (!(pwmHz > 0)) return Timer8Tr(kPwmUnusedDutyText);
  double period = 1000000 / pwmHz;
  // Phase correct PWM counts up to 255 and down; fast PWM runs 256 steps, and its
  // compare match takes effect one step late: the pin is on the matched level for
  // OCR + 1 steps (high for a non-inverting output, low for an inverting one).
  int top = mode == kModePhaseCorrect ? 255 : 256;
  // With OCR = 127, fast PWM gives 128/256 = 50% for either action; phase correct gives 127/255 =
  // 49.80% for action 2.
  int offset = mode == kModePhaseCorrect ? 0 : 1;
  int high = action == 2 ? offset + ocr : top - offset - ocr;
  return Format(Tr("%.2f%%,高电平时间%.2f us,周期%.2f us"), high * 100 / static_cast<double>(top),
                high / static_cast<double>(top) * period, period);
}

}  // namespace megainit
