/*
 * Compares the registers and C source generated from Timer2 settings with expected values written
 * out by hand, and checks the packed form of those settings. The table cases go through a
 * parameterized test: ComputeTimer2Registers gives the register bytes, GenerateTimer2Code the
 * text, and both start from the same Timer2Settings. Small helpers build the expected text from
 * hex digits, while one further test spells out a full fragment without them. The packing test
 * fixes the byte layout, which saved records depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/timer2/Timer2Code.h"

namespace megainit {
namespace {

// Takes two hex digits without 0x for each register. The argument order follows the generated
// assignments, with TCCR2 last, whereas the registers in a Case begin with tccr2. The text stops
// the timer first and starts it again only after the other registers are written.
std::string InitFunction(const char* assr, const char* tcnt, const char* ocr, const char* timsk,
                         const char* tccr) {
  return std::string(
             "//定时器T2初始化\r\nvoid timer2_init(void)\r\n{\r\n TCCR2  = 0x00;//停止定时器\r\n"
             " ASSR   = 0x") +
         assr + ";//异步时钟模式\r\n TCNT2  = 0x" + tcnt + ";//初始值\r\n OCR2   = 0x" + ocr +
         ";//匹配值\r\n TIMSK |= 0x" + timsk + ";//中断允许\r\n TCCR2  = 0x" + tccr +
         ";//启动定时器\r\n}\r\n\r\n\r\n";
}

// The generator gets no device, so its fragments carry vector numbers 5 and 6. The program made by
// the main window for an M8 has 4 and 5 instead.
const std::string kCompareStub =
    "//T2比较中断服务程序\r\n#pragma interrupt_handler timer2_comp_isr:5\r\n"
    "void timer2_comp_isr(void)\r\n{\r\n //中断发生时刻在TCNT2=OCR2\r\n}\r\n\r\n\r\n";

// In normal mode the counter goes on from 0 after an overflow, so the handler must put the start
// value back. With 0xE7 = 231 the next overflow comes after 256 - 231 = 25 counts.
std::string OverflowStub(const char* reload) {
  return std::string(
             "//T2溢出中断服务程序\r\n#pragma interrupt_handler timer2_ovf_isr:6\r\n"
             "void timer2_ovf_isr(void)\r\n{\r\n TCNT2 = 0x") +
         reload + ";\r\n}\r\n\r\n\r\n";
}

// Outside normal mode a write to TCNT2 in the handler would lengthen every period.
const std::string kOverflowStubWithoutReload =
    "//T2溢出中断服务程序\r\n#pragma interrupt_handler timer2_ovf_isr:6\r\n"
    "void timer2_ovf_isr(void)\r\n{\r\n //此模式下勿改写TCNT2,否则会改变周期\r\n}\r\n\r\n\r\n";

// Nine integers in a row convert silently, so a swapped pair still compiles: overflow comes before
// compare, and async before force compare. The time, slider and TOSC1 fields keep their defaults.
Timer2Settings Make(int clock, int action, int mode, int tcnt, int ocr, int toie, int ocie, int as2,
                    int foc) {
  Timer2Settings s;
  s.clockSource = clock;
  s.outputAction = action;
  s.mode = mode;
  s.tcnt = tcnt;
  s.ocr = ocr;
  s.overflowInt = toie;
  s.compareInt = ocie;
  s.async = as2;
  s.forceCompare = foc;
  return s;
}

struct Case {
  const char* name;
  Timer2Settings settings;
  Timer2Registers registers;  // tccr2, assr, tcnt2, ocr2, timsk
  std::string fragment;
};

// Built during static initialization, in order of definition within the file, so the stub strings
// used here must stay above it. The TCCR2 values combine several fields: FastPwmForceCompare is
// 0x80 (force) + 0x48 (fast PWM) + 0x20 (action 2) + 0x07 (clock 7) = 0xEF.
const std::vector<Case> kCases{
    {"Fresh",
     Timer2Settings{},
     {0x00, 0x00, 0x00, 0xFF, 0x00},
     InitFunction("00", "00", "FF", "00", "00")},
    {"WatchCrystalOneSecond",
     Make(5, 0, 0, 0x00, 0xFF, 1, 0, 1, 0),
     {0x05, 0x08, 0x00, 0xFF, 0x40},
     InitFunction("08", "00", "FF", "40", "05") + OverflowStub("00")},
    {"WatchCrystal1024",
     Make(7, 0, 0, 0xE0, 0xDF, 1, 0, 1, 0),
     {0x07, 0x08, 0xE0, 0xDF, 0x40},
     InitFunction("08", "E0", "DF", "40", "07") + OverflowStub("E0")},
    {"CtcToggle",
     Make(3, 1, 2, 0, 0x7C, 0, 0, 0, 0),
     {0x1B, 0x00, 0x00, 0x7C, 0x00},
     InitFunction("00", "00", "7C", "00", "1B")},
    // The compare stub comes before the overflow stub.
    {"BothInterrupts",
     Make(3, 0, 0, 0xE7, 0xE6, 1, 1, 0, 0),
     {0x03, 0x00, 0xE7, 0xE6, 0xC0},
     InitFunction("00", "E7", "E6", "C0", "03") + kCompareStub + OverflowStub("E7")},
    {"CompareOnly",
     Make(6, 3, 2, 0, 0x10, 0, 1, 0, 0),
     {0x3E, 0x00, 0x00, 0x10, 0x80},
     InitFunction("00", "00", "10", "80", "3E") + kCompareStub},
    {"FastPwmForceCompare",
     Make(7, 2, 3, 0, 0x7F, 0, 0, 1, 1),
     {0xEF, 0x08, 0x00, 0x7F, 0x00},
     InitFunction("08", "00", "7F", "00", "EF")},
    {"PhaseCorrect",
     Make(1, 3, 1, 0, 0x40, 0, 0, 0, 0),
     {0x71, 0x00, 0x00, 0x40, 0x00},
     InitFunction("00", "00", "40", "00", "71")},
    // Only normal mode reloads TCNT2 in the overflow handler.
    {"FastPwmOverflow",
     Make(4, 3, 3, 0, 0x9D, 1, 0, 0, 0),
     {0x7C, 0x00, 0x00, 0x9D, 0x40},
     InitFunction("00", "00", "9D", "40", "7C") + kOverflowStubWithoutReload},
    {"PhaseCorrectBothInterrupts",
     Make(1, 2, 1, 0, 0x40, 1, 1, 1, 0),
     {0x61, 0x08, 0x00, 0x40, 0xC0},
     InitFunction("08", "00", "40", "C0", "61") + kCompareStub + kOverflowStubWithoutReload},
    {"CtcOverflow",
     Make(3, 1, 2, 0x05, 0x7C, 1, 0, 0, 0),
     {0x1B, 0x00, 0x05, 0x7C, 0x40},
     InitFunction("00", "05", "7C", "40", "1B") + kOverflowStubWithoutReload},
    // A mode outside the list sets no WGM bit: the timer runs in normal mode.
    {"ModeOutsideTheListReloads",
     Make(3, 0, -1, 0xE7, 0xE6, 1, 0, 0, 0),
     {0x03, 0x00, 0xE7, 0xE6, 0x40},
     InitFunction("00", "E7", "E6", "40", "03") + OverflowStub("E7")},
    // Low 8 bits of the register fields; any flag other than 0 counts as set.
    {"LowBitsAndFlags",
     Make(2, 0, 0, 0x123, -1, 0, 0, 5, 0),
     {0x02, 0x08, 0x23, 0xFF, 0x00},
     InitFunction("08", "23", "FF", "00", "02")},
};

class Timer2CodeTest : public testing::TestWithParam<Case> {};

TEST_P(Timer2CodeTest, RegistersAndFragment) {
  const Case& c = GetParam();
  // Checked apart from the text, so a failure shows whether the register arithmetic or the wording
  // went wrong.
  EXPECT_EQ(ComputeTimer2Registers(c.settings), c.registers);
  CodeFragment fragment = GenerateTimer2Code(c.settings);
  EXPECT_EQ(fragment.text, c.fragment);
  // Timer2's code is expected to be self-contained in every case: nothing has to be declared ahead
  // of the fragment.
  EXPECT_TRUE(fragment.declarations.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Timer2CodeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Same settings as WatchCrystalOneSecond, but without InitFunction and OverflowStub, so a slip in
// those helpers cannot hide here.
TEST(Timer2Code, WholeFragmentIsExact) {
  EXPECT_EQ(
      GenerateTimer2Code(Make(5, 0, 0, 0x00, 0xFF, 1, 0, 1, 0)).text,
      "//定时器T2初始化\r\nvoid timer2_init(void)\r\n{\r\n TCCR2  = 0x00;//停止定时器\r\n"
      " ASSR   = 0x08;//异步时钟模式\r\n TCNT2  = 0x00;//初始值\r\n OCR2   = 0xFF;//匹配值\r\n"
      " TIMSK |= 0x40;//中断允许\r\n TCCR2  = 0x05;//启动定时器\r\n}\r\n\r\n\r\n"
      "//T2溢出中断服务程序\r\n#pragma interrupt_handler timer2_ovf_isr:6\r\n"
      "void timer2_ovf_isr(void)\r\n{\r\n TCNT2 = 0x00;\r\n}\r\n\r\n\r\n");
}

// Integers take four bytes and doubles eight. The time value starts at byte 40 and the TOSC1
// frequency at byte 56; the reserved words are bytes 52 to 55 and 68 to 71.
TEST(Timer2Settings, PacksSeventyTwoLittleEndianBytesAndRoundTrips) {
  Timer2Settings s = Make(5, 2, 3, 0xE0, 0xDF, 1, 0, 1, 0);
  s.unit = 1;
  s.timeValue = 1000;  // 0x408F400000000000
  s.sliderPosition = 0x80;
  // Its eight bytes are nearly all different, so a wrong byte order shows up at once, which the
  // many zeros of 1000 would make harder to see.
  s.toscFrequency = 32.768;  // 0x4040624DD2F1A9FC
  s.toscUnit = 1;
  Bytes bytes = s.Pack();
  ASSERT_EQ(bytes.size(), Timer2Settings::kSize);
  EXPECT_EQ(bytes, (Bytes{5,    0,    0,    0,    2, 0, 0, 0, 3, 0, 0, 0,    0xE0, 0,    0,
                          0,    0xDF, 0,    0,    0, 1, 0, 0, 0, 0, 0, 0,    0,    1,    0,
                          0,    0,    0,    0,    0, 0, 1, 0, 0, 0, 0, 0,    0,    0,    0,
                          0x40, 0x8F, 0x40, 0x80, 0, 0, 0, 0, 0, 0, 0, 0xFC, 0xA9, 0xF1, 0xD2,
                          0x4D, 0x62, 0x40, 0x40, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Timer2Settings::Unpack(bytes), s);
  // Bytes 52 and 71 lie in the two reserved words, one in each. Unpack must ignore them, so a
  // record with leftovers there still loads as the same settings.
  bytes[52] = 0xAA;  // the reserved words carry nothing
  bytes[71] = 0xBB;
  EXPECT_EQ(Timer2Settings::Unpack(bytes), s);
}

}  // namespace
}  // namespace megainit
