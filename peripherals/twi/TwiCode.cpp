#include "peripherals/twi/TwiCode.h"

#include <array>

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/twi/TwiEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kTwiEnglish> Tr;

// A bus function with its declaration.
struct BusFunction {
  const char* declaration;
  TextKey<kTwiEnglish> text;
};

constexpr TextKey<kTwiEnglish> kStop =
    "//停止通信,发送STOP信号\r\n"
    "void twi_stop(void)\r\n"
    "{\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);\r\n"
    "}\r\n";

// The address is handed over with TWSTA cleared: TWSTA stays set after twi_start until
// software clears it, and a write with it still set sends a repeated START instead.

// With TWIE: each function only starts the bus action; twi_isr sees the outcome.
constexpr std::array<BusFunction, 6> kInterruptFamily{{
    {"void twi_start(void);\r\n",
     "//仲裁成为主机,发送START信号\r\n"
     "void twi_start(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n"
     "}\r\n"},
    {"void twi_stop(void);\r\n", kStop},
    {"void twi_to_write(void);\r\n",
     "//发出从机地址与写命令,即SLA+W,进入MT模式\r\n"
     "void twi_to_write(void)\r\n"
     "{\r\n"
     " TWDR=TWAR & 0xfe;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
     "}\r\n"},
    {"void twi_to_read(void);\r\n",
     "//发出从机地址与读命令,即SLA+R,进入MR模式\r\n"
     "void twi_to_read(void)\r\n"
     "{\r\n"
     " TWDR=TWAR | 0x01;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
     "}\r\n"},
    {"void twi_send(uchar data);\r\n",
     "//向主\\从机发数据\r\n"
     "void twi_send(uchar data)\r\n"
     "{\r\n"
     " TWDR=data;\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     "}\r\n"},
    {"void twi_receive(void);\r\n",
     "//接收主\\从机发来的数据\r\n"
     "void twi_receive(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     " //在中断服务程序里读取TWDR的值即可\r\n"
     "}\r\n"},
}};

// Without TWIE: each function waits for the bus and returns its status.
constexpr std::array<BusFunction, 6> kPollingFamily{{
    {"uchar twi_start(void);\r\n",
     "//仲裁成为主机,发送START信号\r\n"
     "//返回值:\t1表示成功,0表示失败\r\n"
     "uchar twi_start(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if(((TWSR & 0xf8)!=0x08) && ((TWSR & 0xf8)!=0x10))\r\n"
     "  return 0;\r\n"
     " return 1;\r\n"
     "}\r\n"},
    {"void twi_stop(void);\r\n", kStop},
    {"uchar twi_to_write(void);\r\n",
     "//发出从机地址与写命令,即SLA+W,进入MT模式\r\n"
     "//返回值:\t1表示成功,0表示失败\r\n"
     "uchar twi_to_write(void)\r\n"
     "{\r\n"
     " TWDR=TWAR & 0xfe;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if((TWSR & 0xf8)!=0x18)\r\n"
     "  return 0;\r\n"
     " return 1;\r\n"
     "}\r\n"},
    {"uchar twi_to_read(void);\r\n",
     "//发出从机地址与读命令,即SLA+R,进入MR模式\r\n"
     "//返回值:\t1表示成功,0表示失败\r\n"
     "uchar twi_to_read(void)\r\n"
     "{\r\n"
     " TWDR=TWAR | 0x01;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if((TWSR & 0xf8)!=0x40)\r\n"
     "  return 0;\r\n"
     " return 1;\r\n"
     "}\r\n"},
    {"uchar twi_send(uchar data);\r\n",
     "//向主\\从机发数据\r\n"
     "//返回值: 0表示失败,1表示接到ACK,2表示接NOT ACK\r\n"
     "uchar twi_send(uchar data)\r\n"
     "{\r\n"
     " TWDR=data;\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if((TWSR & 0xf8)==0x28/* || (TWSR & 0xf8)==0xb8*/)//注释掉的为从机\r\n"
     "  return 1;\r\n"
     " else if((TWSR & 0xf8)==0x30/* || (TWSR & 0xf8)==0xc0*/)//注释掉的为从机\r\n"
     "  return 2;\r\n"
     " return 0;\r\n"
     "}\r\n"},
    {"uchar twi_receive(uchar *data);\r\n",
     "//接收主\\从机发来的数据\r\n"
     "//返回值: 0表示失败,1表示接到ACK,2表示接NOT ACK\r\n"
     "uchar twi_receive(uchar *data)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " *data=TWDR;\r\n"
     " if((TWSR & 0xf8)==0x50/* || (TWSR & 0xf8)==0x80*/)//注释掉的为从机\r\n"
     "  return 1;\r\n"
     " else if((TWSR & 0xf8)==0x58/* || (TWSR & 0xf8)==0x88*/)//注释掉的为从机\r\n"
     "  return 2;\r\n"
     " return 0;\r\n"
     "}\r\n"},
}};

}  // namespace

TwiRegisters ComputeTwiRegisters(const TwiSettings& s) {
  TwiRegisters r;
  r.twbr = static_cast<std::uint8_t>(s.twbr);
  r.twar = static_cast<std::uint8_t>(s.twar);
  r.twsr = static_cast<std::uint8_t>(s.prescaler >= 0 && s.prescaler <= 3 ? s.prescaler : 0);
  r.twcr = static_cast<std::uint8_t>((s.twie != 0 ? 0x01 : 0) | (s.twen != 0 ? 0x04 : 0) |
                                     (s.twea != 0 ? 0x40 : 0));
  return r;
}

CodeFragment GenerateTwiCode(const TwiSettings& s) {
  TwiRegisters r = ComputeTwiRegisters(s);
  CodeFragment fragment;
  fragment.initFunction = "twi_init";
  fragment.text = Format(Tr("//TWI初始化函数\r\nvoid %s(void)\r\n{\r\n TWCR = 0x00; //禁止TWI\r\n"
                            " TWBR = 0x%02X; //设置比特率\r\n TWAR = 0x%02X; //设置从机地址\r\n"
                            " TWSR|= 0x%02X; //设置分频因子\r\n TWCR = 0x%02X; //启动TWI\r\n}\r\n"),
                         fragment.initFunction.c_str(), unsigned{r.twbr}, unsigned{r.twar},
                         unsigned{r.twsr}, unsigned{r.twcr});
  fragment.text += kPieceEnd;
  bool interrupt = s.twie != 0;
  if (interrupt) {
    fragment.text += InterruptStub(Tr("TWI中断服务程序"), "twi_isr", 20, Tr(kTwiIsrBody));
  }
  for (const BusFunction& f : interrupt ? kInterruptFamily : kPollingFamily) {
    fragment.declarations.emplace_back(f.declaration);
    fragment.text += Tr(f.text);
    fragment.text += kPieceEnd;
  }
  return fragment;
}

}  // namespace megainit
