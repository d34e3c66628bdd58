// Vector renumbering for the ATmega16 and ATmega8, and the SIGNAL heads of the GCC text.
#include <gtest/gtest.h>

#include <array>

#include "codegen/GccTranslator.h"
#include "codegen/SourceAssembler.h"
#include "core/Format.h"

namespace megainit {
namespace {

std::string Stub(const std::string& name, int vector) {
  return Format("#pragma interrupt_handler %s:%d\r\nvoid %s(void)\r\n{\r\n //body\r\n}\r\n\r\n\r\n",
                name.c_str(), vector, name.c_str());
}

// What the assembler makes of a fragment holding one stub with an ATmega32 vector.
std::string Assembled(const std::string& device, int atmega32Vector) {
  // A new assembler for each call keeps a stub from an earlier row or device out of the text that
  // is searched.
  SourceAssembler assembler(DeviceOf(device));
  assembler.AppendFragment(Stub("handler_isr", atmega32Vector));
  return assembler.Finish();
}

struct VectorRow {
  int m32;
  int m16;
  int m8;
  const char* signal;             // the interrupt's avr-libc name
  // A row without a fifth value copies signal, which works because members are initialized in
  // declaration order, so this one must stay below signal. The row for 13 has SIG_SPI in both; the
  // row for 14 has SIG_USART_RECV and SIG_UART_RECV.
  const char* m8Signal = signal;  // where the ATmega8 header names it differently
};

// The data sheets' vector numbers (RESET is 1) of each interrupt on the three devices.
constexpr std::array<VectorRow, 20> kVectors{{
    {2, 2, 2, "SIG_INTERRUPT0"},
    {3, 3, 3, "SIG_INTERRUPT1"},
    {4, 19, 4, "SIG_INTERRUPT2"},
    {5, 4, 4, "SIG_OUTPUT_COMPARE2"},
    {6, 5, 5, "SIG_OVERFLOW2"},
    {7, 6, 6, "SIG_INPUT_CAPTURE1"},
    {8, 7, 7, "SIG_OUTPUT_COMPARE1A"},
    {9, 8, 8, "SIG_OUTPUT_COMPARE1B"},
    {10, 9, 9, "SIG_OVERFLOW1"},
    {11, 20, 11, "SIG_OUTPUT_COMPARE0"},
    {12, 10, 10, "SIG_OVERFLOW0"},
    {13, 11, 11, "SIG_SPI"},
    {14, 12, 12, "SIG_USART_RECV", "SIG_UART_RECV"},
    {15, 13, 13, "SIG_USART_DATA", "SIG_UART_DATA"},
    {16, 14, 14, "SIG_USART_TRANS", "SIG_UART_TRANS"},
    {17, 15, 15, "SIG_ADC"},
    {18, 16, 16, "SIG_EEPROM_READY"},
    {19, 17, 17, "SIG_COMPARATOR"},
    {20, 18, 18, "SIG_2WIRE_SERIAL"},
    {21, 21, 19, "SIG_SPM_READY"},
}};

TEST(VectorTest, RenumbersEachVectorForTheDevice) {
  for (const VectorRow& row : kVectors) {
    // The first pair spells out its type because the list's element type is deduced from it; the
    // bare braces after it convert to that type.
    for (auto [device, expected] :
         {std::pair<const char*, int>{"M32", row.m32}, {"M16", row.m16}, {"M8", row.m8}}) {
      // The line break belongs to the search: without it an expected 2 would also be found in 20
      // or 21.
      std::string line = Format("interrupt_handler handler_isr:%d\r\n", expected);
      EXPECT_NE(Assembled(device, row.m32).find(line), std::string::npos)
          << device << " vector " << row.m32;
    }
  }
}

TEST(VectorTest, EveryInterruptGetsItsOwnHeadOnEveryDevice) {
  for (const VectorRow& row : kVectors) {
    for (const char* device : {"M32", "M16", "M8"}) {
      // The ATmega8 has neither INT2 nor a Timer0 compare unit: never produced there.
      if (std::string(device) == "M8" && (row.m32 == 4 || row.m32 == 11)) continue;
      // The translator gets text that already carries the device's number, so it must be told the
      // same device. Vector 21 arrives as 19 for M8 and has to become SIG_SPM_READY, although 19
      // on M32 is SIG_COMPARATOR.
      std::string gcc = TranslateToGcc(Assembled(device, row.m32), DeviceOf(device));
      const char* signal = std::string(device) == "M8" ? row.m8Signal : row.signal;
      std::string head = std::string("//void handler_isr(void)\r\nSIGNAL(") + signal + ")\r\n{";
      EXPECT_NE(gcc.find(head), std::string::npos) << device << " vector " << row.m32 << "\n"
                                                   << gcc;
    }
  }
}

// These numbers would show a second pass, since each result is itself an ATmega32 number that maps
// elsewhere: 4 gives 19, which would go on to 17; 11 gives 20, which would go on to 18; 13 gives
// 11, which would go on to 20.
TEST(VectorTest, SeveralStubsAreEachRenumberedOnce) {
  SourceAssembler assembler(DeviceOf("M16"));
  assembler.AppendFragment(Stub("int2_isr", 4) + Stub("timer0_comp_isr", 11) +
                           Stub("spi_stc_isr", 13));
  std::string text = assembler.Finish();
  EXPECT_NE(text.find("int2_isr:19\r\n"), std::string::npos);
  EXPECT_NE(text.find("timer0_comp_isr:20\r\n"), std::string::npos);
  EXPECT_NE(text.find("spi_stc_isr:11\r\n"), std::string::npos);
}

TEST(VectorTest, SpiStubUnderM16BecomesSixLines) {
  SourceAssembler assembler(DeviceOf("M16"));
  assembler.AppendFragment(
      "#pragma interrupt_handler spi_stc_isr:13\r\nvoid spi_stc_isr(void)\r\n{\r\n"
      " //一个字节发送或接收完成中断\r\n}\r\n");
  std::string gcc = TranslateToGcc(assembler.Finish(), DeviceOf("M16"));
  EXPECT_NE(
      gcc.find("\r\n//#pragma interrupt_handler spi_stc_isr:11\r\n//void spi_stc_isr(void)\r\n"
               "SIGNAL(SIG_SPI)\r\n{\r\n\t//一个字节发送或接收完成中断\r\n}\r\n"),
      std::string::npos)
      << gcc;
}

TEST(VectorTest, GccRewritesEveryInterruptMacroAndKeepsTwoBlankIndents) {
  SourceAssembler assembler(DeviceOf("M32"));
  assembler.AppendFragment("void f(void)\r\n{\r\n CLI();\r\n  SEI(); // SEI() again\r\n}\r\n");
  std::string gcc = TranslateToGcc(assembler.Finish(), DeviceOf("M32"));
  EXPECT_EQ(gcc.find("SEI()"), std::string::npos);
  EXPECT_EQ(gcc.find("CLI()"), std::string::npos);
  // The first leading blank becomes a tab and a second one stays behind it. The macro name inside
  // the trailing comment is rewritten as well.
  EXPECT_NE(gcc.find("\r\n\tcli();\r\n\t sei(); // sei() again\r\n"), std::string::npos) << gcc;
  EXPECT_EQ(gcc.find("void main(void)"), std::string::npos);
}

TEST(VectorTest, DeclarationsBlockStandsBetweenMacrosAndFragments) {
  SourceAssembler assembler(DeviceOf("M32"));
  assembler.AppendPrototype("void spi_write(uchar);\r\n");
  assembler.AppendPrototype("uchar spi_read(void);\r\n");
  assembler.AppendFragment("//fragment\r\n");
  std::string text = assembler.Finish();
  EXPECT_NE(text.find("#define uint\tunsigned int\r\n\r\n\r\n\r\n/*------函数定义------*/\r\n"
                      "void spi_write(uchar);\r\nuchar spi_read(void);\r\n\r\n\r\n\r\n\r\n"
                      "//fragment\r\n"),
            std::string::npos)
      << text;
  // A second assembler is needed because the first already holds prototypes. With none, the
  // heading must vanish too, not stand over an empty block.
  SourceAssembler without(DeviceOf("M32"));
  EXPECT_EQ(without.Finish().find("函数定义"), std::string::npos);
}

}  // namespace
}  // namespace megainit
