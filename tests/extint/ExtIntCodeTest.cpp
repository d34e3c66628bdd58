/*
 * Checks how three list indices, for INT0, INT1 and INT2, become register values, then the text of
 * int_init with its interrupt stubs, and finally a packed record. A table runs the register
 * calculation and the text generation on the same settings and device, so a failure shows which of
 * the two steps went wrong. Separate tests compare one complete fragment with a literal, sweep the
 * INT0/INT1 combinations and round-trip the packed settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/extint/ExtIntCode.h"

namespace megainit {
namespace {

const std::string kInt0Stub =
    "//外中断0服务程序\r\n#pragma interrupt_handler int0_isr:2\r\nvoid int0_isr(void)\r\n{\r\n"
    " //外中断0\r\n}\r\n\r\n\r\n";
const std::string kInt1Stub =
    "//外中断1服务程序\r\n#pragma interrupt_handler int1_isr:3\r\nvoid int1_isr(void)\r\n{\r\n"
    " //外中断1\r\n}\r\n\r\n\r\n";
// The fragment is expected to carry vector 4 for M16 as well as M32; the main-window tests expect
// 19 in the finished M16 source.
const std::string kInt2Stub =
    "//外中断2服务程序\r\n#pragma interrupt_handler int2_isr:4\r\nvoid int2_isr(void)\r\n{\r\n"
    " //外中断2\r\n}\r\n\r\n\r\n";

// The values come in as text, so the comparison also pins two upper-case hex digits with a leading
// zero, and a register with nothing to set still gets its line.
std::string InitFunction(const char* mcucr, const char* mcucsr, const char* gicr) {
  return std::string("//外中断初始化\r\nvoid int_init(void)\r\n{\r\n MCUCR |= 0x") + mcucr +
         ";\r\n MCUCSR|= 0x" + mcucsr + ";\r\n GICR  |= 0x" + gicr + ";\r\n}\r\n\r\n\r\n\r\n\r\n";
}

struct Case {
  const char* name;
  ExtIntSettings settings;
  const char* device;
  ExtIntRegisters registers;
  const char* mcucr;
  const char* mcucsr;
  const char* gicr;
  std::string stubs;
};

// Index 0 is unused; for INT0 and INT1 the trigger code is the index minus one. With {4, 3, 2},
// MCUCR is 3 | (2 << 2) = 0x0B, INT2 index 2 sets 0x40 in MCUCSR, and the enables 0x40 | 0x80 |
// 0x20 make 0xE0.
const std::vector<Case> kCases{
    {"NothingUsed", {0, 0, 0}, "M32", {0x00, 0x00, 0x00}, "00", "00", "00", ""},
    {"AllRising",
     {4, 3, 2},
     "M32",
     {0x0B, 0x40, 0xE0},
     "0B",
     "40",
     "E0",
     kInt0Stub + kInt1Stub + kInt2Stub},
    {"Int1LowLevel", {0, 1, 0}, "M32", {0x00, 0x00, 0x80}, "00", "00", "80", kInt1Stub},
    {"Int2Falling", {0, 0, 1}, "M16", {0x00, 0x00, 0x20}, "00", "00", "20", kInt2Stub},
    {"Int0AnyChange", {2, 0, 0}, "M16", {0x01, 0x00, 0x40}, "01", "00", "40", kInt0Stub},
    {"Int0LowInt1Rising",
     {1, 4, 0},
     "M32",
     {0x0C, 0x00, 0xC0},
     "0C",
     "00",
     "C0",
     kInt0Stub + kInt1Stub},
    {"Int1AnyChange", {0, 2, 0}, "M8", {0x04, 0x00, 0x80}, "04", "00", "80", kInt1Stub},
    // The ATmega8 has no INT2: a record that asks for it anyway gets no INT2 code.
    {"M8IgnoresInt2", {3, 4, 2}, "M8", {0x0E, 0x00, 0xC0}, "0E", "00", "C0", kInt0Stub + kInt1Stub},
    {"M8IgnoresInt2Falling", {0, 0, 1}, "M8", {0x00, 0x00, 0x00}, "00", "00", "00", ""},
    // Indices outside a list (hand-edited files) count as "not used".
    {"OutOfRangeIsUnused", {5, -1, 3}, "M32", {0x00, 0x00, 0x00}, "00", "00", "00", ""},
    {"OutOfRangeBesideUsed", {-7, 99, 2}, "M16", {0x00, 0x40, 0x20}, "00", "40", "20", kInt2Stub},
};

class ExtIntCodeTest : public testing::TestWithParam<Case> {};

TEST_P(ExtIntCodeTest, RegistersAndFragment) {
  const Case& c = GetParam();
  EXPECT_EQ(ComputeExtIntRegisters(c.settings, DeviceOf(c.device)), c.registers);
  CodeFragment fragment = GenerateExtIntCode(c.settings, DeviceOf(c.device));
  EXPECT_EQ(fragment.text, InitFunction(c.mcucr, c.mcucsr, c.gicr) + c.stubs);
  EXPECT_TRUE(fragment.declarations.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ExtIntCodeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Spelled out without the helpers above, so a mistake in them cannot hide here. Indices 3 and 2
// give 2 | (1 << 2) = 0x06.
TEST(ExtIntCode, AllInUseIsExact) {
  EXPECT_EQ(GenerateExtIntCode({3, 2, 2}, DeviceOf("M32")).text,
            "//外中断初始化\r\nvoid int_init(void)\r\n{\r\n MCUCR |= 0x06;\r\n MCUCSR|= 0x40;\r\n"
            " GICR  |= 0xE0;\r\n}\r\n\r\n\r\n\r\n\r\n"
            "//外中断0服务程序\r\n#pragma interrupt_handler int0_isr:2\r\nvoid int0_isr(void)\r\n"
            "{\r\n //外中断0\r\n}\r\n\r\n\r\n"
            "//外中断1服务程序\r\n#pragma interrupt_handler int1_isr:3\r\nvoid int1_isr(void)\r\n"
            "{\r\n //外中断1\r\n}\r\n\r\n\r\n"
            "//外中断2服务程序\r\n#pragma interrupt_handler int2_isr:4\r\nvoid int2_isr(void)\r\n"
            "{\r\n //外中断2\r\n}\r\n\r\n\r\n");
}

// Every INT0/INT1 trigger lands in its own two ISC bits and never touches the other's.
TEST(ExtIntCode, TriggerBitsPerInput) {
  for (int i0 = 0; i0 <= 4; ++i0) {
    for (int i1 = 0; i1 <= 4; ++i1) {
      ExtIntRegisters r = ComputeExtIntRegisters({i0, i1, 0}, DeviceOf("M32"));
      SCOPED_TRACE(testing::Message() << "i0=" << i0 << " i1=" << i1);
      EXPECT_EQ(r.mcucr & 0x03, i0 == 0 ? 0 : i0 - 1);
      EXPECT_EQ((r.mcucr >> 2) & 0x03, i1 == 0 ? 0 : i1 - 1);
      EXPECT_EQ(r.mcucr & ~0x0F, 0);
      // Indices 0 and 1 both leave the trigger bits at 0, so only GICR separates an unused input
      // from a low-level trigger.
      EXPECT_EQ(r.gicr, (i0 != 0 ? 0x40 : 0) | (i1 != 0 ? 0x80 : 0));
    }
  }
}

TEST(ExtIntSettings, PacksLittleEndianAndRoundTrips) {
  // Packing does no range check: -1 becomes four 0xFF bytes and 0x01020304 becomes 4, 3, 2, 1.
  ExtIntSettings s{4, -1, 0x01020304};
  Bytes bytes = s.Pack();
  EXPECT_EQ(bytes, (Bytes{4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));
  ASSERT_EQ(bytes.size(), ExtIntSettings::kSize);
  EXPECT_EQ(ExtIntSettings::Unpack(bytes), s);
}

}  // namespace
}  // namespace megainit
