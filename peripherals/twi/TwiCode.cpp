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

// The address is handed over with TWSTA cleared: TWSTA stays set after twi_start until
// software clears it, and a write with it still set sends a repeated START instead.

// With TWIE: each function only starts the bus action; twi_isr sees the outcome.
constexpr std::array<BusFunction, 6> kInterruptFamily{{
    {"void twi_start(void);\r\n", kTwiInterruptStart},
    {"void twi_stop(void);\r\n", kTwiStop},
    {"void twi_to_write(void);\r\n", kTwiInterruptToWrite},
    {"void twi_to_read(void);\r\n", kTwiInterruptToRead},
    {"void twi_send(uchar data);\r\n", kTwiInterruptSend},
    {"void twi_receive(void);\r\n", kTwiInterruptReceive},
}};

// Without TWIE: each function waits for the bus and returns its status.
constexpr std::array<BusFunction, 6> kPollingFamily{{
    {"uchar twi_start(void);\r\n", kTwiPollingStart},
    {"void twi_stop(void);\r\n", kTwiStop},
    {"uchar twi_to_write(void);\r\n", kTwiPollingToWrite},
    {"uchar twi_to_read(void);\r\n", kTwiPollingToRead},
    {"uchar twi_send(uchar data);\r\n", kTwiPollingSend},
    {"uchar twi_receive(uchar *data);\r\n", kTwiPollingReceive},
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
