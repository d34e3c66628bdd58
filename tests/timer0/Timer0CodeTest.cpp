/*
 * Checks that a Timer0 settings record yields the expected register values and, byte for byte, the
 * expected source text. The table pairs each record and device with both results, and the expected
 * text is put together by the helpers from an init function plus the interrupt stubs that apply.
 * One further test spells out a whole fragment without the helpers, and the last pins the binary
 * layout of the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/timer0/Timer0Code.h"

namespace megainit {
namespace {

// The arguments are hex digits pasted in as they stand, so they must be two upper-case digits. The
// order of the statements is part of what is checked: the timer is stopped, the count and compare
// values are loaded, and only the last write to TCCR0 selects the clock and starts it.
std::string InitFunction(const char* tcnt, const char* ocr, const char* timsk, const char* tccr) {
  std::string text =
      std::string(
          "//定时器T0初始化\r\nvoid timer0_init(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n") +
      " TCNT0  = 0x" + tcnt + ";//初始值\r\n";
  // A null ocr drops the whole line, as the M8 rows expect.
  if (ocr != nullptr) text += std::string(" OCR0   = 0x") + ocr + ";//匹配值\r\n";
  // TIMSK is combined with |= because the register also holds the enable bits of the other timers,
  // which a plain assignment would clear.
  return text + " TIMSK |= 0x" + timsk + ";//中断允许\r\n TCCR0  = 0x" + tccr +
         ";//启动定时器\r\n}\r\n\r\n\r\n";
}

// This string and the overflow one below must stay above kCases: globals in one source file are
// initialized in order, and the table copies them while it is being built.
const std::string kCompareStub =
    "//T0比较中断服务程序\r\n#pragma interrupt_handler timer0_comp_isr:11\r\n"
    "void timer0_comp_isr(void)\r\n{\r\n //中断发生时刻在TCNT0=OCR0\r\n}\r\n\r\n\r\n";

// The reload must be the same digits as the initial TCNT0, or the first period would differ from
// the later ones. From 0x83, which is 131, the counter overflows after 256 - 131 = 125 counts.
std::string OverflowStub(const char* reload) {
  return std::string(
             "//T0溢出中断服务程序\r\n#pragma interrupt_handler timer0_ovf_isr:12\r\n"
             "void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x") +
         reload + ";\r\n}\r\n\r\n\r\n";
}

// Outside normal mode a write to TCNT0 in the handler would lengthen every period.
const std::string kOverflowStubWithoutReload =
    "//T0溢出中断服务程序\r\n#pragma interrupt_handler timer0_ovf_isr:12\r\n"
    "void timer0_ovf_isr(void)\r\n{\r\n //此模式下勿改写TCNT0,否则会改变周期\r\n}\r\n\r\n\r\n";

// Eight plain ints in a row: a swapped pair still compiles, so mind the order, with the overflow
// flag before the compare flag. The unit, time value and slider position keep their defaults.
Timer0Settings Make(int clock, int action, int mode, int tcnt, int ocr, int toie, int ocie,
                    int foc) {
  Timer0Settings s;
  s.clockSource = clock;
  s.outputAction = action;
  s.mode = mode;
  s.tcnt = tcnt;
  s.ocr = ocr;
  s.overflowInt = toie;
  s.compareInt = ocie;
  s.forceCompare = foc;
  return s;
}

struct Case {
  const char* name;
  Timer0Settings settings;
  const char* device;
  // Checked apart from the fragment because the two can differ: on the M8 ocr0 still carries the
  // record's value, 0x7F in one row, though the text has no OCR0 line.
  Timer0Registers registers;  // tccr0, tcnt0, ocr0, timsk
  std::string fragment;
};

// TCCR0 is the sum of its fields: clock in bits 0 to 2, output action from bit 4, force compare
// 0x80, and the mode as 0x40 for mode 1, 0x08 for mode 2 or both for mode 3. FastPwmNonInverting
// gives 0x03 + 0x20 + 0x48 = 0x6B, and ForceCompareToggle 0x02 + 0x10 + 0x80 = 0x92. In TIMSK
// overflow is 0x01 and compare 0x02.
const std::vector<Case> kCases{
    {"Fresh",
     Timer0Settings{},
     "M32",
     {0x00, 0x00, 0xFF, 0x00},
     InitFunction("00", "FF", "00", "00")},
    {"NormalOneMsOverflow",
     Make(3, 0, 0, 0x83, 0x82, 1, 0, 0),
     "M32",
     {0x03, 0x83, 0x82, 0x01},
     InitFunction("83", "82", "01", "03") + OverflowStub("83")},
    {"CtcToggle",
     Make(3, 1, 2, 0, 0x3E, 0, 0, 0),
     "M16",
     {0x1B, 0x00, 0x3E, 0x00},
     InitFunction("00", "3E", "00", "1B")},
    {"FastPwmNonInverting",
     Make(3, 2, 3, 0, 0x7F, 0, 0, 0),
     "M32",
     {0x6B, 0x00, 0x7F, 0x00},
     InitFunction("00", "7F", "00", "6B")},
    {"PhaseCorrectInverting",
     Make(3, 3, 1, 0, 0x7F, 0, 0, 0),
     "M32",
     {0x73, 0x00, 0x7F, 0x00},
     InitFunction("00", "7F", "00", "73")},
    {"ForceCompareToggle",
     Make(2, 1, 0, 0, 0xFF, 0, 0, 1),
     "M32",
     {0x92, 0x00, 0xFF, 0x00},
     InitFunction("00", "FF", "00", "92")},
    // The compare stub comes before the overflow stub.
    {"BothInterrupts",
     Make(5, 0, 0, 0x94, 0x93, 1, 1, 0),
     "M32",
     {0x05, 0x94, 0x93, 0x03},
     InitFunction("94", "93", "03", "05") + kCompareStub + OverflowStub("94")},
    // Only normal mode reloads TCNT0 in the overflow handler.
    {"PhaseCorrectOverflow",
     Make(3, 3, 1, 0, 0x7F, 1, 0, 0),
     "M32",
     {0x73, 0x00, 0x7F, 0x01},
     InitFunction("00", "7F", "01", "73") + kOverflowStubWithoutReload},
    {"CtcOverflow",
     Make(3, 1, 2, 0x12, 0x3E, 1, 0, 0),
     "M16",
     {0x1B, 0x12, 0x3E, 0x01},
     InitFunction("12", "3E", "01", "1B") + kOverflowStubWithoutReload},
    {"FastPwmBothInterrupts",
     Make(3, 2, 3, 0, 0x7F, 1, 1, 0),
     "M32",
     {0x6B, 0x00, 0x7F, 0x03},
     InitFunction("00", "7F", "03", "6B") + kCompareStub + kOverflowStubWithoutReload},
    // A mode outside the list sets no WGM bit: the timer runs in normal mode.
    {"ModeOutsideTheListReloads",
     Make(3, 0, 7, 0x83, 0x82, 1, 0, 0),
     "M32",
     {0x03, 0x83, 0x82, 0x01},
     InitFunction("83", "82", "01", "03") + OverflowStub("83")},
    {"CompareOnly",
     Make(4, 3, 2, 0, 0x10, 0, 1, 0),
     "M16",
     {0x3C, 0x00, 0x10, 0x02},
     InitFunction("00", "10", "02", "3C") + kCompareStub},
    {"PinClockRising",
     Make(7, 0, 0, 0x20, 0x1F, 0, 0, 0),
     "M32",
     {0x07, 0x20, 0x1F, 0x00},
     InitFunction("20", "1F", "00", "07")},
    // Register fields keep their low 8 bits.
    {"LowEightBits",
     Make(1, 0, 0, 0x1FF, -2, 0, 0, 0),
     "M32",
     {0x01, 0xFF, 0xFE, 0x00},
     InitFunction("FF", "FE", "00", "01")},
    // A check box field other than 0 counts as set.
    {"NonZeroFlags",
     Make(1, 0, 0, 0, 0, 7, 0, 0),
     "M32",
     {0x01, 0x00, 0x00, 0x01},
     InitFunction("00", "00", "01", "01") + OverflowStub("00")},
    // The ATmega8's Timer0 has CS02:00, TCNT0 and TOIE0 only, whatever the record says.
    {"M8Fresh",
     Timer0Settings{},
     "M8",
     {0x00, 0x00, 0xFF, 0x00},
     InitFunction("00", nullptr, "00", "00")},
    // ... and is always in normal mode, so its overflow handler reloads TCNT0.
    {"M8EverythingAsked",
     Make(3, 3, 3, 0x83, 0x7F, 1, 1, 1),
     "M8",
     {0x03, 0x83, 0x7F, 0x01},
     InitFunction("83", nullptr, "01", "03") + OverflowStub("83")},
    {"M8CompareOnly",
     Make(5, 1, 2, 0, 0x3E, 0, 1, 0),
     "M8",
     {0x05, 0x00, 0x3E, 0x00},
     InitFunction("00", nullptr, "00", "05")},
};

class Timer0CodeTest : public testing::TestWithParam<Case> {};

TEST_P(Timer0CodeTest, RegistersAndFragment) {
  const Case& c = GetParam();
  EXPECT_EQ(ComputeTimer0Registers(c.settings, DeviceOf(c.device)), c.registers);
  CodeFragment fragment = GenerateTimer0Code(c.settings, DeviceOf(c.device));
  EXPECT_EQ(fragment.text, c.fragment);
  EXPECT_TRUE(fragment.declarations.empty());
}

// The row's name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, Timer0CodeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Written out in full so that a mistake in the helpers cannot hide here. Both interrupts are on,
// hence TIMSK 0x01 + 0x02 = 0x03 and both stubs.
TEST(Timer0Code, WholeFragmentIsExact) {
  EXPECT_EQ(GenerateTimer0Code(Make(3, 0, 0, 0x83, 0x82, 1, 1, 0), DeviceOf("M32")).text,
            "//定时器T0初始化\r\nvoid timer0_init(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n"
            " TCNT0  = 0x83;//初始值\r\n OCR0   = 0x82;//匹配值\r\n TIMSK |= 0x03;//中断允许\r\n"
            " TCCR0  = 0x03;//启动定时器\r\n}\r\n\r\n\r\n"
            "//T0比较中断服务程序\r\n#pragma interrupt_handler timer0_comp_isr:11\r\n"
            "void timer0_comp_isr(void)\r\n{\r\n //中断发生时刻在TCNT0=OCR0\r\n}\r\n\r\n\r\n"
            "//T0溢出中断服务程序\r\n#pragma interrupt_handler timer0_ovf_isr:12\r\n"
            "void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x83;\r\n}\r\n\r\n\r\n");
}

TEST(Timer0Settings, PacksFiftySixLittleEndianBytesAndRoundTrips) {
  // The ocr of -1 shows that the record keeps all 32 bits, FF FF FF FF, while the register values
  // are cut to 8.
  Timer0Settings s = Make(3, 2, 1, 0x83, -1, 1, 0, 1);
  s.unit = 4;
  s.timeValue = 1.5;  // 0x3FF8000000000000
  s.sliderPosition = 0x0102;
  Bytes bytes = s.Pack();
  // Stops the test on a wrong size, since bytes 36 and 55 are written by index below.
  ASSERT_EQ(bytes.size(), Timer0Settings::kSize);
  // The eight fields set by Make fill bytes 0 to 31 and the unit 32 to 35. The double takes 40 to
  // 47, low byte first, so 1.5 ends in F8 3F; the slider position follows at 48 as 02 01.
  EXPECT_EQ(bytes,
            (Bytes{3,    0, 0, 0, 2, 0, 0, 0, 1,    0,    0, 0, 0x83, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                   0xFF, 1, 0, 0, 0, 0, 0, 0, 0,    1,    0, 0, 0,    4, 0, 0, 0,    0,    0,
                   0,    0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 2, 1, 0,    0, 0, 0, 0,    0}));
  EXPECT_EQ(Timer0Settings::Unpack(bytes), s);
  // The reserved words carry nothing.
  bytes[36] = 0xAA;
  // Bytes 36 to 39 and 52 to 55 are the reserved words; one byte in each is changed, the second
  // being the record's last.
  bytes[55] = 0xBB;
  EXPECT_EQ(Timer0Settings::Unpack(bytes), s);
}

}  // namespace
}  // namespace megainit
