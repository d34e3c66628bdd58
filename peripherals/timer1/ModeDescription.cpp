/*
 * Builds the information box text in two parts: a heading and note looked up by mode number, then
 * figures worked out from the clock. The table also names the kind of figures, and DescribeMode
 * picks the formatter by it. The formatters choose their units by the size of the result. The two
 * fixed-TOP functions can also be called on their own, so they test the clock themselves.
 */
#include "peripherals/timer1/ModeDescription.h"

#include <array>

#include "core/Format.h"
#include "peripherals/timer1/Timer1English.h"
#include "peripherals/timer1/Timer1Mode.h"

namespace megainit::timer1 {
namespace {

constexpr Translator<kTimer1English> Tr;

enum class Figures { kClock, kCtc, kPhaseCorrectFixed, kFastFixed, kPhaseCorrectRange, kFastRange };

struct ModeText {
  TextKey<kTimer1English> heading;
  TextKey<kTimer1English> note;
  Figures figures;
};

constexpr const char* kFixedTopNote = "要想产生匹配输出,要确保匹配值小于TOP值\r\r";
constexpr const char* kIcr1Note =
    "由于ICR1不具有双缓冲,因此要产生TOP值固定(ICR1不变)的PWM最好使用本模式,"
    "这样OCR1A可作PWM匹配输出用\r";
constexpr const char* kOcr1aNote =
    "由于OCR1A具有双缓冲特性,因此可以方便产生基频不断变化的PWM(即改变TOP值)\r";

// The index is the mode number, so the rows cannot be reordered. Rows 1 to 3 and 5 to 7 have a
// fixed TOP, which DescribeMode gets from FixedTop; the reserved row 13 shows plain clock figures.
constexpr std::array<ModeText, kModeCount> kModeTexts{{
    {"普通模式:TOP值为0xFFFF,计到MAX时溢出置位",
     "<不推荐使用中断来产生波形,由于会占用较多的CPU资源>\r", Figures::kClock},
    {"8位相位修正PWM模式:TOP值为0xFF,计到BOTTOM时溢出置位.", kFixedTopNote,
     Figures::kPhaseCorrectFixed},
    {"9位相位修正PWM模式:TOP值为0x1FF,计到BOTTOM时溢出置位.", kFixedTopNote,
     Figures::kPhaseCorrectFixed},
    {"10位相位修正PWM模式:TOP值为0x3FF,计到BOTTOM时溢出置位.", kFixedTopNote,
     Figures::kPhaseCorrectFixed},
    {"CTC模式:TOP值为OCR1A,当TOP=MAX时才会引起溢出置位.",
     "否则不可能溢出,由于此模式不具有双缓冲,因此更新其值时要小心,此时B可作移相用\r", Figures::kCtc},
    {"8位快速PWM模式:TOP值为0xFF,计到TOP时溢出置位.", kFixedTopNote, Figures::kFastFixed},
    {"9位快速PWM模式:TOP值为0x1FF,计到TOP时溢出置位.", kFixedTopNote, Figures::kFastFixed},
    {"10位快速PWM模式:TOP值为0x3FF,计到TOP时溢出置位.", kFixedTopNote, Figures::kFastFixed},
    {"相频修正PWM模式:TOP值为ICR1,计到BOTTOM时溢出置位.", kIcr1Note, Figures::kPhaseCorrectRange},
    {"相位与频率修正PWM模式:TOP值为OCR1A,计到BOTTOM时溢出置位.", kOcr1aNote,
     Figures::kPhaseCorrectRange},
    {"相位修正PWM模式:TOP值为ICR1,计到BOTTOM时溢出置位.", kIcr1Note, Figures::kPhaseCorrectRange},
    {"相位修正PWM模式:TOP值为OCR1A,计到BOTTOM时溢出置位.",
     "虽然OCR1A具有双缓冲特性,但想在运行中改变TOP值最好使用相位与频率修正模式\r",
     Figures::kPhaseCorrectRange},
    {"CTC模式:TOP值为ICR1,当TOP=MAX时才会引起溢出置位.",
     "否则不可能溢出,由于此模式不具有双缓冲,因此更新其值时要小心,此时A,B均可作移相用\r",
     Figures::kCtc},
    {"本模式保留,不做使用\r\r", "", Figures::kClock},
    {"快速PWM模式:TOP值为ICR1,计到TOP时溢出置位.", kIcr1Note, Figures::kFastRange},
    {"快速PWM模式:TOP值为OCR1A,计到TOP时溢出置位.", kOcr1aNote, Figures::kFastRange},
}};

// One step lasts N / X seconds; 65536 steps make the longest interval. Products beyond
// 32 bits are formed in double.
std::string ClockText(const Clock& c) {
  double x = c.x();
  long long n = c.n();
  // A step above 0.1 ms switches to s and ms. At 8 MHz, N = 1024 gives 1.28 here and prints 8.389
  // s and 0.128 ms; N = 256 gives 0.32 and prints 2097.152 ms and 32.000 us.
  if (n * 10000 / x > 1.0) {
    return Format(
        Tr("时钟频率为%.3f KHz,最小的定时频率为%.3f Hz\r最大定时间隔为%.3f s,单步间隔为%.3f ms"),
        x / (1000 * n), x / (65536 * n), (65536 * n) / x, n * 1000 / x);
  }
  return Format(
      Tr("时钟频率为%.3f KHz,最小的定时频率为%.3f Hz\r最大定时间隔为%.3f ms,单步间隔为%.3f us"),
      x / (1000 * n), x / (65536 * n), (65536 * n) * 1000.0 / x, n * 1000000 / x);
}

// The toggled output's period is 2 x (TOP + 1) steps, for TOP from 0 to 65535.
std::string CtcText(const Clock& c) {
  double x = c.x();
  long long n = c.n();
  // The tested value is the shortest period (TOP = 0) in ms. With N = 1024, 8 MHz gives 0.256 and
  // takes this branch; 1 MHz gives 2.048 and prints 2.048 ms ~ 134.218 s below.
  if ((2 * n) * 1000 / x < 1.0) {
    return Format(Tr("CTC产生的频率范围为%.3f Hz ~ %.3f KHz\r     时间间隔范围为%.3f us ~ %.3f ms"),
                  x / (131072 * n), x / (2000 * n), (2 * n) * 1000000 / x,
                  (131072 * n) * 1000.0 / x);
  }
  return Format(Tr("CTC产生的频率范围为%.3f Hz ~ %.3f Hz\r     时间间隔范围为%.3f ms ~ %.3f s"),
                x / (131072 * n), x / (2 * n), (2 * n) * 1000 / x, (2 * n) * 65536 / x);
}

// TOP from 3 to 65535.
std::string RangeText(const Clock& c, double (Clock::*frequency)(int) const) {
  double fmax = (c.*frequency)(3);
  double fmin = (c.*frequency)(65535);
  // fmax alone sets the units of both lines: 2000000 prints as 2.000 MHz and 0.500 us, while
  // exactly 10000 falls through to plain Hz.
  if (fmax > 1000000) {
    return Format(Tr("PWM可以产生的频率范围为%.3f KHz ~ %.3f MHz\r"), fmin * 0.001,
                  fmax * 0.000001) +
           Format(Tr("PWM可以产生的时间范围为%.3f us ~ %.3f ms\r"), 1000000 / fmax, 1000 / fmin);
  }
  if (fmax > 10000) {
    return Format(Tr("PWM可以产生的频率范围为%.3f Hz ~ %.3f KHz\r"), fmin, fmax * 0.001) +
           Format(Tr("PWM可以产生的时间范围为%.3f ms ~ %.3f ms\r"), 1000 / fmax, 1000 / fmin);
  }
  return Format(Tr("PWM可以产生的频率范围为%.3f Hz ~ %.3f Hz\r"), fmin, fmax) +
         Format(Tr("PWM可以产生的时间范围为%.3f ms ~ %.3f s\r"), 1000 / fmax, 1 / fmin);
}

// p crystal cycles make one PWM period.
std::string PwmText(const Clock& c, long long p) {
  double x = c.x();
  // The period p / x is tried against 1 s, then 1 ms. At 8 MHz, p = 16384 prints 488.281 Hz and
  // 2.048 ms; p = 256 prints 31.250 kHz and 32.000 us.
  if (p / x > 1.0) return Format(Tr("PWM的频率为%.3f Hz,周期为%.3f s"), x / p, p / x);
  if (p * 1000 / x > 1.0)
    return Format(Tr("PWM的频率为%.3f Hz,周期为%.3f ms"), x / p, p * 1000 / x);
  return Format(Tr("PWM的频率为%.3f KHz,周期为%.3f us"), x / (1000 * p), p * 1000000 / x);
}

}  // namespace

std::string FastPwmText(const Clock& clock, int top) {
  if (!clock.Known()) return {};
  // TOP 255 makes 256 steps, so N = 64 gives p = 16384. p is 64 bits wide because PwmText
  // multiplies it by 1000000 before dividing.
  return PwmText(clock, static_cast<long long>(clock.n()) * (top + 1));
}

std::string PhaseCorrectPwmText(const Clock& clock, int top) {
  if (!clock.Known()) return {};
  // Counting up and down takes 2 x TOP steps: TOP 255 with N = 64 gives 32640 cycles, 4.080 ms at
  // 8 MHz.
  return PwmText(clock, 2LL * clock.n() * top);
}

std::string DescribeMode(const Clock& clock, int mode) {
  // This has to precede the table access, where the cast would turn a negative mode into a huge
  // index.
  if (!IsMode(mode)) return {};
  const ModeText& m = kModeTexts[static_cast<std::size_t>(mode)];
  std::string text = std::string(Tr(m.heading)) + Tr(m.note);
  // The figures divide by X and N, so an unknown clock must stop here.
  if (!clock.Known()) return text;
  switch (m.figures) {
    case Figures::kClock:
      return text + ClockText(clock);
    case Figures::kCtc:
      return text + CtcText(clock);
    case Figures::kPhaseCorrectFixed:
      return text + PhaseCorrectPwmText(clock, FixedTop(mode));
    case Figures::kFastFixed:
      return text + FastPwmText(clock, FixedTop(mode));
    case Figures::kPhaseCorrectRange:
      return text + RangeText(clock, &Clock::PhaseCorrectFrequency);
    case Figures::kFastRange:
      return text + RangeText(clock, &Clock::FastPwmFrequency);
  }
  return text;
}

}  // namespace megainit::timer1
