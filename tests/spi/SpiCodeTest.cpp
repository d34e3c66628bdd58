/*
 * Compares the SPI generator's output with complete expected text. The table test assembles that
 * text from a register-setting function, an optional interrupt stub and the two transfer
 * functions, so a changed space or line ending fails it. The other tests go below the text: one
 * feeds single fields to the register computation, the other checks the byte layout of a settings
 * record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/spi/SpiCode.h"

namespace megainit {
namespace {

const std::string kDeclarations =
    "//SPI函数\r\nvoid spi_write(uchar sData);\r\nuchar spi_read(void);\r\n";
// The vector number is 13 in the fragment for M8 and M16 too, since the table test expects the
// same text on every device.
const std::string kStub =
    "#pragma interrupt_handler spi_stc_isr:13\r\nvoid spi_stc_isr(void)\r\n{\r\n"
    " //一个字节发送或接收完成中断\r\n}\r\n\r\n\r\n";
const std::string kTransfers =
    "//功能:使用SPI发送一个字节\r\nvoid spi_write(uchar sData)\r\n{\r\n SPDR = sData;\r\n"
    " while(!(SPSR & BIT(SPIF)));\r\n //sData=SPDR;//读从机发回来的数据\r\n}\r\n\r\n\r\n"
    "//功能:使用SPI接收一个字节\r\nuchar spi_read(void)\r\n{\r\n SPDR = 0x00;\r\n"
    " while(!(SPSR & BIT(SPIF)));\r\n return SPDR;\r\n}\r\n\r\n\r\n";

// Both arguments are the two upper-case hex digits without the 0x, which the template supplies.
std::string Init(const char* spcr, const char* spsr) {
  return std::string("void spi_init(void)\r\n{\r\n //spi初始化\r\n SPCR = 0x") + spcr +
         ";\r\n SPSR = 0x" + spsr + ";\r\n}\r\n\r\n\r\n";
}

struct Case {
  const char* name;
  SpiSettings settings;  // doubleSpeed, bitOrder, spiEnable, interruptEnable, role, mode, prescaler
  const char* spcr;
  const char* spsr;
  bool stub;
};

// Second row: 0x80 interrupt + 0x40 enable + 0x20 low bit first + 0x10 master + 3 << 2 for the
// mode + 1 for the prescaler = 0xFD. The stub is expected exactly where the interrupt flag is
// non-zero.
const std::vector<Case> kCases{
    {"NothingSet", {0, 0, 0, 0, 0, 0, 0}, "00", "00", false},
    {"MasterMode3Factor16LowFirstWithInterrupt", {0, 1, 1, 1, 1, 3, 1}, "FD", "00", true},
    {"DoubleSpeedOnly", {1, 0, 0, 0, 0, 0, 0}, "00", "01", false},
    {"EnabledMasterMode1Factor128", {1, 0, 1, 0, 1, 1, 3}, "57", "01", false},
    {"SlaveMode2Factor64", {0, 0, 1, 0, 0, 2, 2}, "4A", "00", false},
    {"InterruptAlone", {0, 0, 0, 1, 0, 0, 0}, "80", "00", true},
    // Hand-edited records: indices outside the lists count as item 0, any other
    // non-zero flag as set.
    {"IndicesOutsideTheLists", {0, 0, 0, 0, 0, 9, -1}, "00", "00", false},
    {"FlagsOtherThanOne", {2, -1, 7, 0, 3, 4, 4}, "70", "01", false},
};

class SpiCodeTest : public testing::TestWithParam<Case> {};

TEST_P(SpiCodeTest, RegistersFragmentAndDeclarations) {
  const Case& c = GetParam();
  CodeFragment fragment = GenerateSpiCode(c.settings, DeviceOf("M32"));
  EXPECT_EQ(fragment.text, Init(c.spcr, c.spsr) + (c.stub ? kStub : "") + kTransfers);
  EXPECT_EQ(fragment.declarations, std::vector<std::string>{kDeclarations});
  // The SPI is the same on every device.
  for (const char* device : {"M8", "M16"}) {
    EXPECT_EQ(GenerateSpiCode(c.settings, DeviceOf(device)).text, fragment.text) << device;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SpiCodeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each field lands in its own bits and nowhere else.
TEST(SpiCode, EachFieldOwnsItsBits) {
  for (int mode = 0; mode < 4; ++mode) {
    for (int prescaler = 0; prescaler < 4; ++prescaler) {
      // With the flags at 0, mode 3 and prescaler 2 must give 0x0E.
      SpiRegisters r = ComputeSpiRegisters({0, 0, 0, 0, 0, mode, prescaler});
      EXPECT_EQ(r.spcr, mode << 2 | prescaler) << mode << " " << prescaler;
    }
  }
  EXPECT_EQ(ComputeSpiRegisters({0, 0, 0, 1, 0, 0, 0}).spcr, 0x80);  // SPIE
  EXPECT_EQ(ComputeSpiRegisters({0, 0, 1, 0, 0, 0, 0}).spcr, 0x40);  // SPE
  EXPECT_EQ(ComputeSpiRegisters({0, 1, 0, 0, 0, 0, 0}).spcr, 0x20);  // DORD
  EXPECT_EQ(ComputeSpiRegisters({0, 0, 0, 0, 1, 0, 0}).spcr, 0x10);  // MSTR
}

TEST(SpiSettings, PacksSevenLittleEndianWordsAndRoundTrips) {
  // The last word has four different bytes, so a wrong byte order shows. It is also no valid
  // prescaler item, and must still come back unchanged.
  SpiSettings s{1, 0, 1, 0, 1, 3, 0x01020304};
  Bytes bytes = s.Pack();
  ASSERT_EQ(bytes.size(), SpiSettings::kSize);
  EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                          0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 4, 3, 2, 1}));
  EXPECT_EQ(SpiSettings::Unpack(bytes), s);
}

}  // namespace
}  // namespace megainit
