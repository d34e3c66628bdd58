/*
 * Checks the step that turns assembled ICC source into a source with avr-libc ISR handlers. The
 * first test looks up vector names by number and device; the second builds a small program with
 * SourceAssembler, translates it and looks at its head, its handler, its main function and its
 * last lines. Both sides must be given the same device, because a vector number means nothing
 * without one.
 */
#include "codegen/IsrTranslator.h"

#include <gtest/gtest.h>

#include "codegen/SourceAssembler.h"

namespace megainit::test {
namespace {

// The vector names come from avr-libc's device headers; the ICC text carries the
// device's own numbers (reset is 1).
TEST(IsrTranslatorTest, VectorNamesFollowEachDevicesTable) {
  struct Case {
    const char* device;
    int vector;
    const char* name;
  };
  // INT2 is number 4 on the M32 but 19 on the M16. A number outside the table, such as 20 on the
  // M8, and the reset vector 1 give an empty name.
  for (const Case& c : {Case{"M32", 2, "INT0_vect"}, Case{"M32", 4, "INT2_vect"},
                        Case{"M32", 11, "TIMER0_COMP_vect"}, Case{"M32", 14, "USART_RXC_vect"},
                        Case{"M32", 21, "SPM_RDY_vect"}, Case{"M16", 19, "INT2_vect"},
                        Case{"M16", 20, "TIMER0_COMP_vect"}, Case{"M16", 10, "TIMER0_OVF_vect"},
                        Case{"M8", 10, "TIMER0_OVF_vect"}, Case{"M8", 18, "TWI_vect"},
                        Case{"M8", 19, "SPM_RDY_vect"}, Case{"M8", 20, ""}, Case{"M32", 1, ""},
                        Case{"M32", 22, ""}}) {
    EXPECT_EQ(IsrVectorName(c.vector, DeviceOf(c.device)), c.name) << c.device << " " << c.vector;
  }
}

TEST(IsrTranslatorTest, WholeTextWithOneHandler) {
  SourceAssembler assembler(DeviceOf("M16"));
  // The fragment says 12, while timer 0 overflow is 10 on the M16 in the table above. The number
  // must be changed to the device's own before the lookup can give TIMER0_OVF_vect.
  assembler.AppendFragment(
      "//T0溢出中断服务程序\r\n#pragma interrupt_handler timer0_ovf_isr:12\r\n"
      "void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x06;\r\n}\r\n\r\n\r\n");
  assembler.AppendCallLine(" timer0_init();\r\n");
  std::string text = TranslateToIsr(assembler.Finish(), DeviceOf("M16"));
  EXPECT_EQ(text.rfind("//包含所需头文件\r\n#include <avr/io.h>\r\n#include <avr/interrupt.h>\r\n"
                       "\r\n\r\n\r\n\r\n/*------宏定义------*/\r\n#define uchar\tunsigned char\r\n"
                       "#define uint\tunsigned int\r\n#define BIT(x)\t(1<<(x))\r\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("//T0溢出中断服务程序\r\nISR(TIMER0_OVF_vect) //timer0_ovf_isr\r\n{\r\n"
                      "\tTCNT0 = 0x06;\r\n}\r\n"),
            std::string::npos)
      << text;
  // The search is case-sensitive, so the lower-case cli() expected below does not count as CLI().
  for (const char* gone :
       {"#pragma", "SIGNAL", "signal.h", "DEPRECATED", "SEI()", "CLI()", "void main"}) {
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  }
  EXPECT_NE(text.find("\tcli(); //禁止所有中断\r\n"), std::string::npos);
  EXPECT_NE(text.find("int main(void)\r\n"), std::string::npos);
  const std::string end = "\t}\r\n\treturn 0;\r\n}\r\n\r\n\r\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

}  // namespace
}  // namespace megainit::test
