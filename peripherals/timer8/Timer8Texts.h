// The figures and texts that the Timer0 and Timer2 pages compute alike from the timer
// clock X (Hz) and the prescaler's division factor N.
#pragma once

#include <optional>
#include <string>

#include "peripherals/timer8/Timer8English.h"

namespace megainit {

// The waveform modes, as the mode list's indices.
enum Timer8Mode : int { kModeNormal = 0, kModePhaseCorrect = 1, kModeCtc = 2, kModeFastPwm = 3 };

inline bool IsPwmMode(int mode) {
  return mode == kModePhaseCorrect || mode == kModeFastPwm;
}

// The fixed texts of the information box, the PWM box, the result and duty lines.
inline constexpr const char* kNoClockText = "0 Hz";
// The timer texts in the current language: Timer8Tr(kTimerStoppedText).
inline constexpr Translator<kTimer8English> Timer8Tr;

inline constexpr const char* kPwmOffBoxText = "\rPWM 不工作";    // no clock at all
inline constexpr const char* kPwmUnusedBoxText = "\rPWM不工作";  // a clock, not a PWM mode
inline constexpr const char* kPwmUnusedDutyText = "PWM没工作";
inline constexpr const char* kTimerStoppedText = "定时器停止";
inline constexpr const char* kPwmModeResultText = "定时器工作于PWM模式";
inline constexpr const char* kUnknownClockResultText = "不能确定";
inline constexpr const char* kNoPwmOutputText = "没有配置OC0输出允许,即没有PWM输出";
inline constexpr const char* kPwmUnknownDutyText = "PWM 频率不确定";  // a clock from a pin
// Shown instead of the CTC range when X / (2N) truncates to 0 (a clock below 2N Hz).
inline constexpr const char* kCtcRangeUnknownText = "时钟频率过低,无法计算CTC频率范围";

// The timer clock in kHz, the lowest overflow rate, the longest interval (256 counts)
// and the length of one count; the interval in us up to 10 ms, else in ms.
std::string ClockFiguresText(int x, int divider);

// The toggle frequencies (KHz) and periods (us) of the CTC square wave for OCR = 255
// and OCR = 0; none when q = X / (2N), in integers, is 0.
struct CtcRange {
  double lowKhz, highKhz, shortUs, longUs;
};
std::optional<CtcRange> CtcRangeOf(int x, int divider);

// The square wave of the toggling pin in normal mode: period (us) and frequency (KHz).
struct SquareWave {
  double periodUs, khz;
};
SquareWave SquareWaveOf(int x, int divider);

// With the overflow handler reloading TCNT = reload, the counter runs 256 - reload counts
// an overflow and passes its TOP 0xFF by counting once in each; OCR = 0xFF, which no TCNT
// write can block, toggles the pin once an overflow: a period of 2 (256 - reload) counts.
// A reload of 0xFF leaves no value the counter counts into, and no square wave.
inline constexpr int kReloadSquareWaveOcr = 0xFF;
SquareWave ReloadSquareWaveOf(int x, int divider, int reload);
// The information box for it: timer is '0' or '2'.
std::string ReloadSquareWaveText(char timer, const SquareWave& wave);
std::string NoReloadSquareWaveText(char timer);

// The text shown instead of the square wave while the force-compare bit is set.
std::string ForceCompareText();

// The PWM frequency in Hz of mode 1 (phase correct) or 3 (fast); 0 for other modes.
double PwmFrequency(int x, int divider, int mode);
std::string PwmFrequencyText(double hz);

// The duty line of a PWM mode: output action 2 (non-inverting) or 3 (inverting) with
// OCR; the other actions drive no pin. A PWM frequency of 0 or below has no period.
std::string DutyText(int mode, int action, int ocr, double pwmHz);

}  // namespace megainit
