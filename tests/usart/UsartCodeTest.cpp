/*
 * Checks how a USART settings record becomes register values, initialisation code and interrupt
 * stubs, and how the record is packed into bytes. Each table case gives a record with the
 * registers and stubs it must produce; the expected text is assembled from those registers, not
 * from the computed ones, so arithmetic and formatting are tested independently. Two further tests
 * compare against literals: the complete fragment of a default record, and the byte layout of a
 * packed one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "peripherals/usart/UsartCode.h"

namespace megainit {
namespace {

// The handler numbers 14, 15 and 16 in these stubs are expected unchanged for each device the
// table test tries.
const std::string kRxStub =
    "//串行接收结束中断服务程序\r\n#pragma interrupt_handler usart_rx_isr:14\r\n"
    "void usart_rx_isr(void)\r\n{\r\n}\r\n\r\n\r\n";
const std::string kUdreStub =
    "//数据寄存器为空中断服务程序\r\n#pragma interrupt_handler usart_udre_isr:15\r\n"
    "void usart_udre_isr(void)\r\n{\r\n}\r\n\r\n\r\n";
const std::string kTxStub =
    "//串行发送结束中断服务程序\r\n#pragma interrupt_handler usart_tx_isr:16\r\n"
    "void usart_tx_isr(void)\r\n{\r\n}\r\n\r\n\r\n";

// UCSRB is written twice: cleared first, so that no interrupt is enabled during the setup, and
// given its real value last. The buffer must hold the whole text, as snprintf would cut a longer
// one without an error.
std::string Init(const UsartRegisters& r) {
  char text[256];
  std::snprintf(text, sizeof text,
                "//串口通信初始化\r\nvoid usart_init(void)\r\n{\r\n UCSRB = 0x00;//禁止中断\r\n"
                " UCSRA = 0x%02X;\r\n UCSRC = BIT(URSEL) | 0x%02X;\r\n UBRRL = 0x%02X;\r\n"
                " UBRRH = 0x%02X;\r\n UCSRB = 0x%02X;\r\n}\r\n\r\n\r\n",
                r.ucsra, r.ucsrc, r.ubrrl, r.ubrrh, r.ucsrb);
  return text;
}

UsartSettings Record(std::int32_t mode, std::int32_t parity, std::int32_t stopBits,
                     std::int32_t charSize, std::int32_t polarity, std::int32_t ubrr) {
  UsartSettings s;
  s.mode = mode;
  s.parity = parity;
  s.stopBits = stopBits;
  s.charSize = charSize;
  s.polarity = polarity;
  s.ubrr = ubrr;
  return s;
}

// Takes the record by value, so it can wrap Record() inside the table. The flags are adjacent ints
// in the order of the record, not of the register bits, and a swapped pair would still compile.
UsartSettings WithBits(UsartSettings s, int rxcie, int txcie, int udrie, int rxen, int txen,
                       int mpcm, int u2x) {
  s.rxcie = rxcie;
  s.txcie = txcie;
  s.udrie = udrie;
  s.rxen = rxen;
  s.txen = txen;
  s.mpcm = mpcm;
  s.u2x = u2x;
  return s;
}

struct Case {
  const char* name;
  UsartSettings settings;
  UsartRegisters registers;  // ucsra, ucsrb, ucsrc, ubrrl, ubrrh
  std::string stubs;
};

// In "Every bit", size 7 is split: its low two bits give 0x06 in UCSRC and its third gives 0x04 in
// UCSRB. Mode 0x40, parity 0x30, stop 0x08 and polarity 0x01 complete UCSRC to 0x7F, and UBRR
// 0xABC splits into 0xBC and 0x0A.
const std::vector<Case> kCases{
    {"FreshPageDefaults", UsartSettings{}, {0x00, 0x04, 0x26, 0x00, 0x00}, ""},
    {"Rx8N1At19200",
     WithBits(Record(0, 0, 0, 3, 0, 25), 0, 0, 0, 1, 1, 0, 0),
     {0x00, 0x18, 0x06, 0x19, 0x00},
     ""},
    {"Every bit",
     WithBits(Record(1, 3, 1, 7, 1, 0xABC), 1, 1, 1, 1, 1, 1, 1),
     {0x03, 0xFC, 0x7F, 0xBC, 0x0A},
     kRxStub + kUdreStub + kTxStub},
    {"FiveBitsOddParityTwoStops", Record(0, 3, 1, 0, 0, 4095), {0x00, 0x00, 0x38, 0xFF, 0x0F}, ""},
    {"SixBits", Record(0, 0, 0, 1, 0, 0x100), {0x00, 0x00, 0x02, 0x00, 0x01}, ""},
    {"SevenBitsSyncFallingEdge", Record(1, 0, 0, 2, 1, 7), {0x00, 0x00, 0x45, 0x07, 0x00}, ""},
    {"ReservedSizeSetsUcsz2", Record(0, 0, 0, 4, 0, 0), {0x00, 0x04, 0x00, 0x00, 0x00}, ""},
    {"TxCompleteAlone",
     WithBits(Record(0, 0, 0, 3, 0, 51), 0, 1, 0, 0, 1, 0, 1),
     {0x02, 0x48, 0x06, 0x33, 0x00},
     kTxStub},
    {"ReceiveAndEmptyStubsInOrder",
     WithBits(Record(0, 0, 0, 3, 0, 51), 1, 0, 1, 0, 0, 1, 0),
     {0x01, 0xA0, 0x06, 0x33, 0x00},
     kRxStub + kUdreStub},
    // Hand-edited records: a parity, size or polarity outside its list is the chip's reset
    // value (no parity, 8 bits, 0); any other mode or stop value means synchronous or two
    // stops; UBRR keeps 12 bits, so UBRRH never reaches the URSEL bit.
    {"OutsideTheLists", Record(-1, 5, 7, 9, -1, 70000), {0x00, 0x00, 0x4E, 0x70, 0x01}, ""},
    {"NegativeUbrr", Record(0, -3, 0, -1, 2, -1), {0x00, 0x00, 0x06, 0xFF, 0x0F}, ""},
    {"FlagsOtherThanOne",
     WithBits(Record(0, 0, 0, 3, 0, 0), 2, -1, 0, 5, 0, 9, 0),
     {0x01, 0xD0, 0x06, 0x00, 0x00},
     kRxStub + kTxStub},
};

class UsartCodeTest : public testing::TestWithParam<Case> {};

TEST_P(UsartCodeTest, RegistersAndFragment) {
  const Case& c = GetParam();
  EXPECT_EQ(ComputeUsartRegisters(c.settings), c.registers);
  CodeFragment fragment = GenerateUsartCode(c.settings, DeviceOf("M32"));
  EXPECT_EQ(fragment.text, Init(c.registers) + c.stubs);
  EXPECT_TRUE(fragment.declarations.empty());
  // The text must not depend on the device, so these are compared with the M32 fragment already
  // checked.
  for (const char* device : {"M8", "M16"}) {
    EXPECT_EQ(GenerateUsartCode(c.settings, DeviceOf(device)).text, fragment.text) << device;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, UsartCodeTest, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // Test names can't contain spaces, so "Every bit" is registered as "Everybit".
  std::erase(name, ' ');
  return name;
});

// Written out in full without Init(), so a mistake in that helper can't hide an equal one in the
// generator.
TEST(UsartCode, FragmentOfTheDefaultsIsExact) {
  EXPECT_EQ(GenerateUsartCode(UsartSettings{}, DeviceOf("M32")).text,
            "//串口通信初始化\r\nvoid usart_init(void)\r\n{\r\n UCSRB = 0x00;//禁止中断\r\n"
            " UCSRA = 0x00;\r\n UCSRC = BIT(URSEL) | 0x26;\r\n UBRRL = 0x00;\r\n"
            " UBRRH = 0x00;\r\n UCSRB = 0x04;\r\n}\r\n\r\n\r\n");
}

TEST(UsartSettings, PacksFourteenLittleEndianWordsAndRoundTrips) {
  // Alternating flags and a UBRR with two different bytes make swapped neighbours or a wrong byte
  // order visible. The baud 0x01020304 must come out as 4, 3, 2, 1 in the last word.
  UsartSettings s = WithBits(Record(1, 2, 1, 3, 1, 0x0304), 1, 0, 1, 0, 1, 0, 1);
  s.baud = 0x01020304;
  Bytes bytes = s.Pack();
  ASSERT_EQ(bytes.size(), UsartSettings::kSize);
  EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0,
                          0, 4, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                          0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 3, 2, 1}));
  EXPECT_EQ(UsartSettings::Unpack(bytes), s);
}

}  // namespace
}  // namespace megainit
