// Whole generated files for the PORT-only configuration, byte for byte.
#include <gtest/gtest.h>

#include "support/Workbench.h"

namespace megainit::test {
namespace {

// Each piece carries its own trailing blank lines, so the tests join pieces with a plain + and one
// break too many or too few fails the comparison.
const std::string kIccMacros =
    "/*------宏定义------*/\r\n#define uchar\tunsigned char\r\n#define uint\tunsigned int\r\n"
    "\r\n\r\n\r\n";

// Expected for M16 as well, which gets the same four ports. The M8 text has no port A and is
// written out in its test.
const std::string kIccPortM32 =
    "//端口初始化\r\nvoid port_init(void)\r\n{\r\n PORTA = 0x00;\r\n DDRA  = 0x00;\r\n"
    " PORTB = 0x00;\r\n DDRB  = 0x00;\r\n PORTC = 0x00;\r\n DDRC  = 0x00;\r\n PORTD = 0x00;\r\n"
    " DDRD  = 0x00;\r\n}\r\n\r\n\r\n";

// Interrupts go off before the first register write and come on after port_init, so no handler
// runs on half-set registers. No blank line follows the closing brace: kIccMain joins directly.
const std::string kIccInitDevices =
    "void init_devices(void)\r\n{\r\n CLI(); //禁止所有中断\r\n MCUCR  = 0x00;\r\n"
    " MCUCSR = 0x80;//禁止JTAG\r\n MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效\r\n"
    " GICR   = 0x00;\r\n port_init();\r\n SEI();//开全局中断\r\n}\r\n";

const std::string kIccMain =
    "//主函数\r\nvoid main(void)\r\n{\r\n init_devices();\r\n //在这继续添加你的代码\r\n"
    " while(1)\r\n {\r\n  NOP();\r\n }\r\n}\r\n\r\n\r\n";

// The define has to precede the includes, because the preprocessor tests it while it reads the
// headers. BIT, NOP and WDR are defined here since this text does not include macros.h, as the ICC
// text does.
const std::string kGccHead =
    "//包含所需头文件\r\n"
    "#define __AVR_LIBC_DEPRECATED_ENABLE__ 1 "
    "//新版avr-libc须有此定义才能使用SIGNAL与SIG_中断名\r\n"
    "#include <avr/io.h>\r\n#include <avr/interrupt.h>\r\n#include <avr/signal.h>\r\n"
    "\r\n\r\n\r\n\r\n"
    "/*------宏定义------*/\r\n#define uchar\tunsigned char\r\n#define uint\tunsigned int\r\n"
    "#define BIT(x)\t(1<<(x))\r\n#define NOP()\tasm(\"nop\")\r\n#define WDR() \tasm(\"wdr\")\r\n"
    "\r\n\r\n\r\n";

// This is kIccInitDevices and kIccMain after translation: the first leading blank of a line
// becomes a tab, so the two before NOP turn into a tab and a blank; CLI and SEI go to lower case;
// main returns int and gains a return line after the loop.
const std::string kGccTail =
    "void init_devices(void)\r\n{\r\n\tcli(); //禁止所有中断\r\n\tMCUCR  = 0x00;\r\n"
    "\tMCUCSR = 0x80;//禁止JTAG\r\n\tMCUCSR = 0x80;//JTD须在4个周期内连写两次才生效\r\n"
    "\tGICR   = 0x00;\r\n\tport_init();\r\n\tsei();//开全局中断\r\n}\r\n"
    "//主函数\r\nint main(void)\r\n{\r\n\tinit_devices();\r\n\t//在这继续添加你的代码\r\n"
    "\twhile(1)\r\n\t{\r\n\t NOP();\r\n\t}\r\n\treturn 0;\r\n}\r\n\r\n\r\n";

// Every call builds its own workbench, so no choice made for one device or dialect can leak into
// the next comparison.
std::string PortOnly(const std::string& device, const std::string& dialect) {
  Workbench bench;
  bench.PickDevice(device);
  bench.PickDialect(dialect);
  bench.Use("PORT");
  return bench.Generate();
}

TEST(WholeFileTest, IccPortOnlyOnEachDevice) {
  EXPECT_EQ(PortOnly("M32", "ICC"),
            "//包含所需头文件\r\n#include <ioM32v.h>\r\n#include <macros.h>\r\n\r\n\r\n\r\n\r\n" +
                kIccMacros + kIccPortM32 + kIccInitDevices + kIccMain);
  EXPECT_EQ(PortOnly("M16", "ICC"),
            "//包含所需头文件\r\n#include <ioM16v.h>\r\n#include <macros.h>\r\n\r\n\r\n\r\n\r\n" +
                kIccMacros + kIccPortM32 + kIccInitDevices + kIccMain);
  EXPECT_EQ(PortOnly("M8", "ICC"),
            "//包含所需头文件\r\n#include <ioM8v.h>\r\n#include <macros.h>\r\n\r\n\r\n\r\n\r\n" +
                kIccMacros +
                "//端口初始化\r\nvoid port_init(void)\r\n{\r\n PORTB = 0x00;\r\n DDRB  = 0x00;\r\n"
                " PORTC = 0x00;\r\n DDRC  = 0x00;\r\n PORTD = 0x00;\r\n DDRD  = 0x00;\r\n"
                "}\r\n\r\n\r\n" +
                kIccInitDevices + kIccMain);
}

TEST(WholeFileTest, GccPortOnlyOnEachDevice) {
  // Shared by M32 and M16; it differs from kIccPortM32 in the indent alone, a tab for the blank.
  const std::string port =
      "//端口初始化\r\nvoid port_init(void)\r\n{\r\n\tPORTA = 0x00;\r\n\tDDRA  = 0x00;\r\n"
      "\tPORTB = 0x00;\r\n\tDDRB  = 0x00;\r\n\tPORTC = 0x00;\r\n\tDDRC  = 0x00;\r\n"
      "\tPORTD = 0x00;\r\n\tDDRD  = 0x00;\r\n}\r\n\r\n\r\n";
  EXPECT_EQ(PortOnly("M32", "GCC"), kGccHead + port + kGccTail);
  EXPECT_EQ(PortOnly("M16", "GCC"), kGccHead + port + kGccTail);
  EXPECT_EQ(PortOnly("M8", "GCC"),
            kGccHead +
                "//端口初始化\r\nvoid port_init(void)\r\n{\r\n\tPORTB = 0x00;\r\n"
                "\tDDRB  = 0x00;\r\n\tPORTC = 0x00;\r\n\tDDRC  = 0x00;\r\n\tPORTD = 0x00;\r\n"
                "\tDDRD  = 0x00;\r\n}\r\n\r\n\r\n" +
                kGccTail);
}

TEST(WholeFileTest, GeneratingTwiceGivesTheSameText) {
  Workbench bench;
  bench.Use("PORT");
  std::string first = bench.Generate();
  // The same bench generates again, so text or state left over from the first run would show up as
  // a difference.
  EXPECT_EQ(bench.Generate(), first);
  EXPECT_EQ(bench.dialog.tab().CurrentTab(), bench.dialog.tab().GetTabCount() - 1)
      << "the code view tab is selected after generating";
}

TEST(WholeFileTest, ThePageInUseTicksAsTheRegisterValuesSay) {
  Workbench bench;
  bench.Use("PORT");
  Page& port = bench.dialog.page(PageId::kPort);
  // The clicked boxes start clear, so each click sets its bit: bit 7 gives 0x80 for DDRB, bit 0
  // gives 0x01 for PORTD, and bits 1 and 0 give 0x02 + 0x01 = 0x03 for DDRD.
  port.UserClick(1025);  // DDRB bit 7
  port.UserClick(1072);  // PORTD bit 0
  port.UserClick(1063);  // DDRD bit 1
  port.UserClick(1064);  // DDRD bit 0
  // Picked after the clicks, so the ticks must also survive a change of dialect.
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_NE(text.find(" DDRB  = 0x80;\r\n"), std::string::npos);
  EXPECT_NE(text.find(" PORTD = 0x01;\r\n DDRD  = 0x03;\r\n"), std::string::npos);
}

}  // namespace
}  // namespace megainit::test
