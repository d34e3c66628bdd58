// The TWI fragment: twi_init's register values, the two function families with their
// declarations, and the address hand-over that clears TWSTA.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "peripherals/twi/TwiCode.h"

namespace megainit {
namespace {

// Builds the expected twi_init text from the four register values, as two upper-case hex digits
// each. The arguments follow the order of the assignments; TWSR is ORed in, the others are
// assigned, and TWCR is written twice, 0 first and the real value last.
std::string InitText(unsigned twbr, unsigned twar, unsigned twsr, unsigned twcr) {
  return Format(
      "//TWI初始化函数\r\nvoid twi_init(void)\r\n{\r\n TWCR = 0x00; //禁止TWI\r\n"
      " TWBR = 0x%02X; //设置比特率\r\n TWAR = 0x%02X; //设置从机地址\r\n"
      " TWSR|= 0x%02X; //设置分频因子\r\n TWCR = 0x%02X; //启动TWI\r\n}\r\n\r\n\r\n",
      twbr, twar, twsr, twcr);
}

// Sets the register fields by position and leaves the wanted rate and its unit at their defaults:
// the code generator works from the stored twbr and does not search for a rate.
TwiSettings Record(int prescaler, int twbr, int twar, int twea, int twen, int twie) {
  TwiSettings s;
  s.prescaler = prescaler;
  s.twbr = twbr;
  s.twar = twar;
  s.twea = twea;
  s.twen = twen;
  s.twie = twie;
  return s;
}

// TWCR is put together from three flags: twea gives 0x40, twen 0x04 and twie 0x01, so all three
// make 0x45. The same record is checked twice, as computed registers and as the text of twi_init.
TEST(TwiCode, RegisterValues) {
  struct Case {
    TwiSettings record;
    unsigned twbr, twar, twsr, twcr;
  } cases[] = {
      {Record(0, 0, 0, 0, 0, 0), 0x00, 0x00, 0x00, 0x00},
      {Record(1, 32, 0x82, 0, 1, 0), 0x20, 0x82, 0x01, 0x04},
      {Record(2, 8, 0x83, 1, 0, 0), 0x08, 0x83, 0x02, 0x40},
      {Record(3, 255, 0xFF, 1, 1, 1), 0xFF, 0xFF, 0x03, 0x45},
      {Record(0, 72, 0x10, 0, 0, 1), 0x48, 0x10, 0x00, 0x01},
      // Only what a hand-edited file holds: the low 8 bits go to the registers, any
      // non-zero flag counts, and a prescaler outside the list means no prescaling.
      {Record(7, 0x1FF, 0x312, 2, -1, 5), 0xFF, 0x12, 0x00, 0x45},
      {Record(-1, -1, -2, 0, 0, 0), 0xFF, 0xFE, 0x00, 0x00},
  };
  for (const Case& c : cases) {
    TwiRegisters r = ComputeTwiRegisters(c.record);
    EXPECT_EQ(r,
              (TwiRegisters{static_cast<std::uint8_t>(c.twbr), static_cast<std::uint8_t>(c.twar),
                            static_cast<std::uint8_t>(c.twsr), static_cast<std::uint8_t>(c.twcr)}));
    std::string text = GenerateTwiCode(c.record).text;
    // The first run of three CRLFs ends twi_init; adding its 6 characters keeps it in the
    // comparison, so the spacing before the next function is checked too.
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n\r\n") + 6),
              InitText(c.twbr, c.twar, c.twsr, c.twcr));
  }
}

// With interrupts nothing is returned and twi_receive takes no pointer, since the outcome and the
// data are picked up in twi_isr.
const std::vector<std::string> kInterruptDeclarations{
    "void twi_start(void);\r\n",   "void twi_stop(void);\r\n",       "void twi_to_write(void);\r\n",
    "void twi_to_read(void);\r\n", "void twi_send(uchar data);\r\n", "void twi_receive(void);\r\n"};
// Here the functions wait for the result themselves and return it; only twi_stop, which does not
// wait, stays void.
const std::vector<std::string> kPollingDeclarations{
    "uchar twi_start(void);\r\n",      "void twi_stop(void);\r\n",
    "uchar twi_to_write(void);\r\n",   "uchar twi_to_read(void);\r\n",
    "uchar twi_send(uchar data);\r\n", "uchar twi_receive(uchar *data);\r\n"};

// A plain assignment where the other functions use |=, because ORing could never take the TWSTA
// bit away. Writing 1 to TWINT clears that flag and lets the hardware go on with the address in
// TWDR.
constexpr const char* kHandover =
    " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n";

// Compares the start of the text up to the switch and the end from its default branch on; the case
// list between them has its own test. TWCR is 0x05, TWEN 0x04 plus TWIE 0x01.
TEST(TwiCode, InterruptFamily) {
  CodeFragment f = GenerateTwiCode(Record(0, 32, 0, 0, 1, 1));
  EXPECT_EQ(f.declarations, kInterruptDeclarations);
  std::string expected =
      InitText(0x20, 0x00, 0x00, 0x05) +
      "//TWI中断服务程序\r\n#pragma interrupt_handler twi_isr:20\r\nvoid twi_isr(void)\r\n{\r\n"
      " switch(TWSR & 0xf8)\r\n {\r\n";
  ASSERT_EQ(f.text.substr(0, expected.size()), expected);
  std::string isrEnd =
      "  default:\r\n  break;\r\n  }\r\n"
      "  //TWCR|=BIT(TWINT);//如果上面没有清0,这句千万不能少,要去掉注释\r\n}\r\n\r\n\r\n";
  std::string functions =
      "//仲裁成为主机,发送START信号\r\nvoid twi_start(void)\r\n{\r\n"
      " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n}\r\n\r\n\r\n"
      "//停止通信,发送STOP信号\r\nvoid twi_stop(void)\r\n{\r\n"
      " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);\r\n}\r\n\r\n\r\n"
      "//发出从机地址与写命令,即SLA+W,进入MT模式\r\nvoid twi_to_write(void)\r\n{\r\n"
      " TWDR=TWAR & 0xfe;\r\n" +
      std::string(kHandover) +
      "}\r\n\r\n\r\n"
      "//发出从机地址与读命令,即SLA+R,进入MR模式\r\nvoid twi_to_read(void)\r\n{\r\n"
      " TWDR=TWAR | 0x01;\r\n" +
      kHandover +
      "}\r\n\r\n\r\n"
      "//向主\\从机发数据\r\nvoid twi_send(uchar data)\r\n{\r\n TWDR=data;\r\n"
      " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n}\r\n\r\n\r\n"
      "//接收主\\从机发来的数据\r\nvoid twi_receive(void)\r\n{\r\n TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
      " //在中断服务程序里读取TWDR的值即可\r\n}\r\n\r\n\r\n";
  // The sizes are unsigned, so on a shorter text the subtraction below would wrap and substr would
  // throw.
  ASSERT_GE(f.text.size(), isrEnd.size() + functions.size());
  EXPECT_EQ(f.text.substr(f.text.size() - isrEnd.size() - functions.size()), isrEnd + functions);
}

// The status codes twi_isr has a case for, in order, each with an empty body.
TEST(TwiCode, InterruptRoutineCases) {
  // Only twie is set, with twen 0: the interrupt flag alone selects the family that has twi_isr.
  std::string text = GenerateTwiCode(Record(0, 0, 0, 0, 0, 1)).text;
  const char* codes[] = {"0x08", "0x10", "0x18", "0x20", "0x28", "0x30", "0x40", "0x48", "0x50",
                         "0x58", "0x38", "0x60", "0x68", "0x70", "0x78", "0x80", "0x88", "0x90",
                         "0x98", "0xa0", "0xa8", "0xb0", "0xb8", "0xc0", "0xc8"};
  // The search position only moves forward, so a code that stands earlier than listed is not
  // found. Note that 0x38 comes after 0x58, not in numeric order.
  std::size_t at = 0;
  for (const char* code : codes) {
    std::size_t found = text.find(std::string("  case ") + code + "://", at);
    ASSERT_NE(found, std::string::npos) << code;
    std::size_t lineEnd = text.find("\r\n", found);
    // 12 characters are the CRLF ending the case line, the 8 of the indented break and its own
    // CRLF; anything between case and break would shift them.
    EXPECT_EQ(text.substr(lineEnd, 12), "\r\n  break;\r\n") << code;
    at = lineEnd;
  }
  // After 0xc8 no further case may follow.
  EXPECT_EQ(text.find("  case ", at), std::string::npos);
}

// The whole fragment is compared here, so nothing may stand before, between or after these
// functions. TWCR is 0x44, TWEA 0x40 plus TWEN 0x04. The address functions accept one status, 0x18
// for writing and 0x40 for reading; twi_send and twi_receive tell ACK (1) from NOT ACK (2), with 0
// for any other status.
TEST(TwiCode, PollingFamily) {
  CodeFragment f = GenerateTwiCode(Record(1, 8, 0xA0, 1, 1, 0));
  EXPECT_EQ(f.declarations, kPollingDeclarations);
  EXPECT_EQ(f.text.find("twi_isr"), std::string::npos);
  std::string expected =
      InitText(0x08, 0xA0, 0x01, 0x44) +
      "//仲裁成为主机,发送START信号\r\n//返回值:\t1表示成功,0表示失败\r\nuchar "
      "twi_start(void)\r\n{\r\n"
      " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n while(!(TWCR & BIT(TWINT)));\r\n"
      " if(((TWSR & 0xf8)!=0x08) && ((TWSR & 0xf8)!=0x10))\r\n  return 0;\r\n return "
      "1;\r\n}\r\n\r\n\r\n"
      "//停止通信,发送STOP信号\r\nvoid twi_stop(void)\r\n{\r\n"
      " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);\r\n}\r\n\r\n\r\n"
      "//发出从机地址与写命令,即SLA+W,进入MT模式\r\n//返回值:\t1表示成功,0表示失败\r\n"
      "uchar twi_to_write(void)\r\n{\r\n TWDR=TWAR & 0xfe;\r\n" +
      std::string(kHandover) +
      " while(!(TWCR & BIT(TWINT)));\r\n if((TWSR & 0xf8)!=0x18)\r\n  return 0;\r\n return 1;\r\n"
      "}\r\n\r\n\r\n"
      "//发出从机地址与读命令,即SLA+R,进入MR模式\r\n//返回值:\t1表示成功,0表示失败\r\n"
      "uchar twi_to_read(void)\r\n{\r\n TWDR=TWAR | 0x01;\r\n" +
      kHandover +
      " while(!(TWCR & BIT(TWINT)));\r\n if((TWSR & 0xf8)!=0x40)\r\n  return 0;\r\n return 1;\r\n"
      "}\r\n\r\n\r\n"
      "//向主\\从机发数据\r\n//返回值: 0表示失败,1表示接到ACK,2表示接NOT ACK\r\n"
      "uchar twi_send(uchar data)\r\n{\r\n TWDR=data;\r\n TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
      " while(!(TWCR & BIT(TWINT)));\r\n"
      " if((TWSR & 0xf8)==0x28/* || (TWSR & 0xf8)==0xb8*/)//注释掉的为从机\r\n  return 1;\r\n"
      " else if((TWSR & 0xf8)==0x30/* || (TWSR & 0xf8)==0xc0*/)//注释掉的为从机\r\n  return 2;\r\n"
      " return 0;\r\n}\r\n\r\n\r\n"
      "//接收主\\从机发来的数据\r\n//返回值: 0表示失败,1表示接到ACK,2表示接NOT ACK\r\n"
      "uchar twi_receive(uchar *data)\r\n{\r\n TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
      " while(!(TWCR & BIT(TWINT)));\r\n *data=TWDR;\r\n"
      " if((TWSR & 0xf8)==0x50/* || (TWSR & 0xf8)==0x80*/)//注释掉的为从机\r\n  return 1;\r\n"
      " else if((TWSR & 0xf8)==0x58/* || (TWSR & 0xf8)==0x88*/)//注释掉的为从机\r\n  return 2;\r\n"
      " return 0;\r\n}\r\n\r\n\r\n";
  EXPECT_EQ(f.text, expected);
}

}  // namespace
}  // namespace megainit
