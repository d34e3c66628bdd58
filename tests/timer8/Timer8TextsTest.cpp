#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/timer8/Timer8Control.h"
#include "peripherals/timer8/Timer8Texts.h"

namespace megainit {
namespace {

struct Figures {
  int x;
  int divider;
  const char* text;
};

// Up to a 10 ms full range the interval is given in us, beyond it in ms.
const std::vector<Figures> kFigures{
    {8000000, 64,
     "125.000 kHz,最小定时频率488.281 Hz\r\r最大定时间隔为2048.000 us,单步间隔8.000 us"},
    {8000000, 256,
     "31.250 kHz,最小定时频率122.070 Hz\r\r最大定时间隔为8192.000 us,单步间隔32.000 us"},
    {16000000, 1024,
     "15.625 kHz,最小定时频率61.035 Hz\r\r最大定时间隔为16.384 ms,单步间隔64.000 us"},
    // Exactly 10 ms: still the us form.
    {2560000, 100,
     "25.600 kHz,最小定时频率100.000 Hz\r\r最大定时间隔为10000.000 us,单步间隔39.062 us"},
    {32768, 128, "0.256 kHz,最小定时频率1.000 Hz\r\r最大定时间隔为1000.000 ms,单步间隔3906.250 us"},
    {1, 1024,
     "0.000 kHz,最小定时频率0.000 Hz\r\r最大定时间隔为262144000.000 ms,单步间隔1024000000.000 us"},
};

TEST(Timer8Texts, ClockFigures) {
  for (const Figures& f : kFigures) {
    EXPECT_EQ(ClockFiguresText(f.x, f.divider), f.text) << f.x << " / " << f.divider;
  }
}

TEST(Timer8Texts, CtcRangeForOcrFfAndOcr00) {
  std::optional<CtcRange> range = CtcRangeOf(8000000, 64);  // q = 62500
  ASSERT_TRUE(range);
  EXPECT_DOUBLE_EQ(range->lowKhz, 0.244140625);
  EXPECT_DOUBLE_EQ(range->highKhz, 62.5);
  EXPECT_DOUBLE_EQ(range->shortUs, 16);
  EXPECT_DOUBLE_EQ(range->longUs, 4096);
  // q = X / (2N) in integers: 32768 / 2048 = 16, not 16.0 something.
  range = CtcRangeOf(32768, 1024);
  ASSERT_TRUE(range);
  EXPECT_DOUBLE_EQ(range->highKhz, 0.016);
}

// Below 2N Hz the integer quotient is 0: no range rather than a division by zero.
TEST(Timer8Texts, CtcRangeOfAClockBelowTwiceTheDivider) {
  EXPECT_FALSE(CtcRangeOf(2047, 1024));
  EXPECT_FALSE(CtcRangeOf(1, 1));
  EXPECT_TRUE(CtcRangeOf(2048, 1024));
}

TEST(Timer8Texts, SquareWaveOfTheTogglingPin) {
  SquareWave wave = SquareWaveOf(8000000, 64);
  EXPECT_DOUBLE_EQ(wave.periodUs, 4096);
  EXPECT_DOUBLE_EQ(wave.khz, 0.244140625);
}

TEST(Timer8Texts, ForceCompareTextShowsOnePercentSign) {
  std::string text = ForceCompareText();
  EXPECT_EQ(text,
            "当模拟匹配不与OCR2匹配冲突,即不可能产生OCR0匹配时\r将产生的占空比为50%的方波---"
            "在溢出中断中不断使FOC2置1,\r周期为下面最接近时间的2倍---但当定时很小时,由于置FOC2\r"
            "频率为下面最接近频率的1/2倍-也需时间,可能会存在误差");
}

TEST(Timer8Texts, PwmFrequencyAndItsText) {
  EXPECT_DOUBLE_EQ(PwmFrequency(8000000, 64, kModeFastPwm), 8000000.0 / 16384);
  EXPECT_DOUBLE_EQ(PwmFrequency(8000000, 64, kModePhaseCorrect), 8000000.0 / 32640);
  EXPECT_EQ(PwmFrequency(8000000, 64, kModeNormal), 0);
  EXPECT_EQ(PwmFrequencyText(8000000.0 / 16384), "\rPWM 的频率为\r488.281 Hz");
  EXPECT_EQ(PwmFrequencyText(8000000.0 / 32640), "\rPWM 的频率为\r245.098 Hz");
  EXPECT_EQ(PwmFrequencyText(8000000.0 / 256), "\rPWM 的频率为\r31.250 KHz");
  // Exactly 1 kHz is still given in Hz.
  EXPECT_EQ(PwmFrequencyText(1000), "\rPWM 的频率为\r1000.000 Hz");
}

struct Duty {
  int mode;
  int action;
  int ocr;
  double pwmHz;
  const char* text;
};

const std::vector<Duty> kDuties{
    {kModeFastPwm, 2, 127, 8000000.0 / 16384, "50.00%,高电平时间1024.00 us,周期2048.00 us"},
    {kModePhaseCorrect, 3, 127, 8000000.0 / 32640, "50.20%,高电平时间2048.00 us,周期4080.00 us"},
    // Fast PWM: a non-inverting match at 0 still gives one step high, 255 all of them.
    {kModeFastPwm, 2, 0, 8000000.0 / 16384, "0.39%,高电平时间8.00 us,周期2048.00 us"},
    {kModeFastPwm, 2, 255, 8000000.0 / 16384, "100.00%,高电平时间2048.00 us,周期2048.00 us"},
    // Inverting fast PWM: low for OCR + 1 steps, so 255 keeps the pin low throughout.
    {kModeFastPwm, 3, 157, 8000000.0 / 16384, "38.28%,高电平时间784.00 us,周期2048.00 us"},
    {kModeFastPwm, 3, 255, 8000000.0 / 16384, "0.00%,高电平时间0.00 us,周期2048.00 us"},
    {kModeFastPwm, 3, 0, 8000000.0 / 16384, "99.61%,高电平时间2040.00 us,周期2048.00 us"},
    {kModePhaseCorrect, 2, 0, 8000000.0 / 32640, "0.00%,高电平时间0.00 us,周期4080.00 us"},
    {kModePhaseCorrect, 3, 0, 8000000.0 / 32640, "100.00%,高电平时间4080.00 us,周期4080.00 us"},
    {kModeFastPwm, 0, 127, 1000, "没有配置OC0输出允许,即没有PWM输出"},
    {kModePhaseCorrect, 1, 127, 1000, "没有配置OC0输出允许,即没有PWM输出"},
    {kModeFastPwm, -1, 127, 1000, "没有配置OC0输出允许,即没有PWM输出"},
    // No PWM frequency, no period: plain words instead of "inf".
    {kModeFastPwm, 2, 127, 0, "PWM没工作"},
};

TEST(Timer8Texts, DutyLine) {
  for (const Duty& d : kDuties) {
    EXPECT_EQ(DutyText(d.mode, d.action, d.ocr, d.pwmHz), d.text)
        << "mode " << d.mode << " action " << d.action << " ocr " << d.ocr;
  }
}

struct Control {
  int mode, action, source;
  bool force;
  unsigned value;
};

TEST(Timer8Control, BitsOfTheControlRegister) {
  for (Control c :
       {Control{0, 0, 0, false, 0x00}, Control{0, 0, 3, false, 0x03}, Control{2, 1, 3, false, 0x1B},
        Control{3, 2, 3, false, 0x6B}, Control{1, 3, 3, false, 0x73}, Control{0, 1, 2, true, 0x92},
        Control{3, 3, 7, true, 0xFF}, Control{2, 0, 5, false, 0x0D},
        // Out of the lists: counts as item 0, never spills into other bits.
        Control{-1, -1, -1, false, 0x00}, Control{9, 4, 8, false, 0x00},
        Control{2, 1, 12, false, 0x18}}) {
    EXPECT_EQ(Timer8ControlValue(c.mode, c.action, c.source, c.force), c.value)
        << c.mode << " " << c.action << " " << c.source << " " << c.force;
  }
}

}  // namespace
}  // namespace megainit
