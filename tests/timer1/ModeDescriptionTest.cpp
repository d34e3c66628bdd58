// The information box texts of the sixteen Timer1 modes and the figures each reaches.
#include "peripherals/timer1/ModeDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace megainit::timer1 {
namespace {

// Shared by the three mode 0 rows, which differ only in their clock and so in the figures after
// the closing \r.
constexpr const char* kNormalHead =
    "普通模式:TOP值为0xFFFF,计到MAX时溢出置位<不推荐使用中断来产生波形,由于会占用较多的CPU资源>\r";
// Common to the modes whose TOP is a constant (1, 2, 3, 5, 6 and 7). Its two \r leave a blank line
// before the frequency and period.
constexpr const char* kFixedNote = "要想产生匹配输出,要确保匹配值小于TOP值\r\r";
// Expected in the PWM modes with ICR1 as TOP: 8, 10 and 14. CTC mode 12 also counts to ICR1 but
// has its own wording.
constexpr const char* kIcr1Note =
    "由于ICR1不具有双缓冲,因此要产生TOP值固定(ICR1不变)的PWM最好使用本模式,"
    "这样OCR1A可作PWM匹配输出用\r";
// Expected in modes 9 and 15 only. Mode 11 has OCR1A as TOP too, but its text advises another mode
// for changing TOP while running, so its row is spelled out in full.
constexpr const char* kOcr1aNote =
    "由于OCR1A具有双缓冲特性,因此可以方便产生基频不断变化的PWM(即改变TOP值)\r";

// One row: x and n go to Clock in that order, so 8000000 and 8 must show as 1000.000 KHz.
struct DescribeCase {
  const char* name;
  int mode, x, n;
  // A std::string, not a char pointer, because many rows join a heading, a shared note and the
  // figures.
  std::string text;
};

// Each mode from 0 to 15 has at least one row. The limits follow from the step counts: CTC
// toggles, so 8000000 / 8 gives 2 x 1 us to 2 x 65536 us = 131.072 ms. Adjustable PWM starts at
// TOP 3: fast PWM takes 4 steps, 16 MHz / 4 = 4.000 MHz, and phase correct PWM takes 2 x 3, 8 MHz
// / 6 = 1.333 MHz. Different clocks also cover the choice of unit, such as 67.109 s against
// 4194.304 ms.
const std::vector<DescribeCase> kDescriptions{
    {"NormalMicroseconds", 0, 8000000, 8,
     std::string(kNormalHead) + "时钟频率为1000.000 KHz,最小的定时频率为15.259 "
                                "Hz\r最大定时间隔为65.536 ms,单步间隔为1.000 us"},
    {"NormalSeconds", 0, 1000000, 1024,
     std::string(kNormalHead) +
         "时钟频率为0.977 KHz,最小的定时频率为0.015 Hz\r最大定时间隔为67.109 s,单步间隔为1.024 ms"},
    // 65536 x 1024 x 1000 does not fit in 32 bits.
    {"NormalLongestInMs", 0, 16000000, 1024,
     std::string(kNormalHead) + "时钟频率为15.625 KHz,最小的定时频率为0.238 "
                                "Hz\r最大定时间隔为4194.304 ms,单步间隔为64.000 us"},
    {"Reserved", 13, 8000000, 8,
     "本模式保留,不做使用\r\r时钟频率为1000.000 KHz,最小的定时频率为15.259 "
     "Hz\r最大定时间隔为65.536 ms,"
     "单步间隔为1.000 us"},
    {"CtcOcr1a", 4, 8000000, 8,
     "CTC模式:TOP值为OCR1A,当TOP=MAX时才会引起溢出置位.否则不可能溢出,由于此模式不具有双缓冲,"
     "因此更新其值时要小心,此时B可作移相用\rCTC产生的频率范围为7.629 Hz ~ 500.000 KHz\r     "
     "时间间隔范围为2.000 us ~ 131.072 ms"},
    {"CtcIcr1Slow", 12, 1000000, 1024,
     "CTC模式:TOP值为ICR1,当TOP=MAX时才会引起溢出置位.否则不可能溢出,由于此模式不具有双缓冲,"
     "因此更新其值时要小心,此时A,B均可作移相用\rCTC产生的频率范围为0.007 Hz ~ 488.281 Hz\r     "
     "时间间隔范围为2.048 ms ~ 134.218 s"},
    // 131072 x 1024 x 1000 does not fit in 32 bits.
    {"CtcLongestInMs", 4, 16000000, 1024,
     "CTC模式:TOP值为OCR1A,当TOP=MAX时才会引起溢出置位.否则不可能溢出,由于此模式不具有双缓冲,"
     "因此更新其值时要小心,此时B可作移相用\rCTC产生的频率范围为0.119 Hz ~ 7.812 KHz\r     "
     "时间间隔范围为128.000 us ~ 8388.608 ms"},
    {"PhaseFrequencyCorrectIcr1", 8, 8000000, 1,
     std::string("相频修正PWM模式:TOP值为ICR1,计到BOTTOM时溢出置位.") + kIcr1Note +
         "PWM可以产生的频率范围为0.061 KHz ~ 1.333 MHz\rPWM可以产生的时间范围为0.750 us ~ 16.384 "
         "ms\r"},
    {"PhaseFrequencyCorrectOcr1a", 9, 8000000, 1,
     std::string("相位与频率修正PWM模式:TOP值为OCR1A,计到BOTTOM时溢出置位.") + kOcr1aNote +
         "PWM可以产生的频率范围为0.061 KHz ~ 1.333 MHz\rPWM可以产生的时间范围为0.750 us ~ 16.384 "
         "ms\r"},
    {"PhaseCorrectIcr1", 10, 8000000, 64,
     std::string("相位修正PWM模式:TOP值为ICR1,计到BOTTOM时溢出置位.") + kIcr1Note +
         "PWM可以产生的频率范围为0.954 Hz ~ 20.833 KHz\rPWM可以产生的时间范围为0.048 ms ~ 1048.560 "
         "ms\r"},
    {"PhaseCorrectOcr1a", 11, 8000000, 1024,
     "相位修正PWM模式:TOP值为OCR1A,计到BOTTOM时溢出置位.虽然OCR1A具有双缓冲特性,"
     "但想在运行中改变TOP值最好使用相位与频率修正模式\rPWM可以产生的频率范围为0.060 Hz ~ 1302.083 "
     "Hz\rPWM可以产生的时间范围为0.768 ms ~ 16.777 s\r"},
    {"FastIcr1", 14, 16000000, 1,
     std::string("快速PWM模式:TOP值为ICR1,计到TOP时溢出置位.") + kIcr1Note +
         "PWM可以产生的频率范围为0.244 KHz ~ 4.000 MHz\rPWM可以产生的时间范围为0.250 us ~ 4.096 "
         "ms\r"},
    {"FastOcr1a", 15, 8000000, 8,
     std::string("快速PWM模式:TOP值为OCR1A,计到TOP时溢出置位.") + kOcr1aNote +
         "PWM可以产生的频率范围为15.259 Hz ~ 250.000 KHz\rPWM可以产生的时间范围为0.004 ms ~ 65.536 "
         "ms\r"},
    {"PhaseCorrect8Bit", 1, 8000000, 1,
     std::string("8位相位修正PWM模式:TOP值为0xFF,计到BOTTOM时溢出置位.") + kFixedNote +
         "PWM的频率为15.686 KHz,周期为63.750 us"},
    {"PhaseCorrect9Bit", 2, 8000000, 8,
     std::string("9位相位修正PWM模式:TOP值为0x1FF,计到BOTTOM时溢出置位.") + kFixedNote +
         "PWM的频率为978.474 Hz,周期为1.022 ms"},
    {"PhaseCorrect10BitSeconds", 3, 1000000, 1024,
     std::string("10位相位修正PWM模式:TOP值为0x3FF,计到BOTTOM时溢出置位.") + kFixedNote +
         "PWM的频率为0.477 Hz,周期为2.095 s"},
    {"Fast8Bit", 5, 8000000, 1,
     std::string("8位快速PWM模式:TOP值为0xFF,计到TOP时溢出置位.") + kFixedNote +
         "PWM的频率为31.250 KHz,周期为32.000 us"},
    // 4096 x 1000000 does not fit in 32 bits.
    {"Fast9Bit", 6, 16000000, 8,
     std::string("9位快速PWM模式:TOP值为0x1FF,计到TOP时溢出置位.") + kFixedNote +
         "PWM的频率为3.906 KHz,周期为256.000 us"},
    {"Fast10Bit", 7, 8000000, 1024,
     std::string("10位快速PWM模式:TOP值为0x3FF,计到TOP时溢出置位.") + kFixedNote +
         "PWM的频率为7.629 Hz,周期为131.072 ms"},
};

// Empty because the row carries all the input. The plain TEST of the same name does not clash, as
// googletest registers this suite under the Table/ prefix.
class Timer1Describe : public testing::TestWithParam<DescribeCase> {};

TEST_P(Timer1Describe, Text) {
  const DescribeCase& c = GetParam();
  // The whole text is compared, so spaces and every \r count.
  EXPECT_EQ(DescribeMode(Clock(c.x, c.n), c.mode), c.text);
}

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, Timer1Describe, testing::ValuesIn(kDescriptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer1Describe, OutsideTheListOrWithoutAClock) {
  // -1 and 16 are the nearest values on either side of the list; both give an empty text even
  // though the clock is usable.
  EXPECT_EQ(DescribeMode(Clock(8000000, 8), -1), "");
  EXPECT_EQ(DescribeMode(Clock(8000000, 8), 16), "");
  // Without a division factor only the heading and note, no figure.
  EXPECT_EQ(DescribeMode(Clock(8000000, 0), 5),
            std::string("8位快速PWM模式:TOP值为0xFF,计到TOP时溢出置位.") + kFixedNote);
  // A zero crystal drops the figures just as a zero factor does, while the heading keeps its two
  // trailing \r.
  EXPECT_EQ(DescribeMode(Clock(0, 8), 13), "本模式保留,不做使用\r\r");
}

}  // namespace
}  // namespace megainit::timer1
