/*
 * Packs USART settings into register bytes and prints them as C source: an init function, then a
 * stub for each enabled interrupt. GenerateUsartCode takes its bytes from ComputeUsartRegisters,
 * which bounds the list indices first so that no field spills into its neighbours.
 */
#include "peripherals/usart/UsartCode.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/usart/UsartEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kUsartEnglish> Tr;

int InList(std::int32_t index, int items, int fallback) {
  return index >= 0 && index < items ? index : fallback;
}

}  // namespace

UsartRegisters ComputeUsartRegisters(const UsartSettings& s) {
  int parity = InList(s.parity, 4, 0);
  int charSize = InList(s.charSize, 8, 3);
  int polarity = InList(s.polarity, 2, 0);
  int ucsra = (s.u2x != 0 ? 0x02 : 0) | (s.mpcm != 0 ? 0x01 : 0);
  // A character size index is split: its bit 2 goes here, its low two bits into UCSRC. Index 7
  // gives 0x04 here and 0x06 there.
  int ucsrb = (s.rxcie != 0 ? 0x80 : 0) | (s.txcie != 0 ? 0x40 : 0) | (s.udrie != 0 ? 0x20 : 0) |
              (s.rxen != 0 ? 0x10 : 0) | (s.txen != 0 ? 0x08 : 0) | (charSize >= 4 ? 0x04 : 0);
  // Parity 2, two stop bits and size index 3 in asynchronous mode give 0x20 | 0x08 | 0x06 = 0x2E;
  // polarity then fills the free bit 0.
  int ucsrc = ((s.mode != 0 ? 0x40 : 0) | (parity * 16) | (s.stopBits != 0 ? 0x08 : 0) |
               ((charSize & 3) * 2)) +
              polarity;
  std::int32_t ubrr = UbrrBits(s.ubrr);
  return {static_cast<std::uint8_t>(ucsra), static_cast<std::uint8_t>(ucsrb),
          static_cast<std::uint8_t>(ucsrc), static_cast<std::uint8_t>(ubrr & 0xFF),
          static_cast<std::uint8_t>(ubrr >> 8)};
}

CodeFragment GenerateUsartCode(const UsartSettings& s, const Device& /*device*/) {
  UsartRegisters r = ComputeUsartRegisters(s);
  CodeFragment fragment;
  fragment.initFunction = "usart_init";
  // The arguments follow the text's write order, not the struct's: UCSRB comes last, so the
  // receiver, transmitter and interrupts start only once frame and baud rate are set.
  std::string text =
      Format(Tr("//串口通信初始化\r\nvoid %s(void)\r\n{\r\n UCSRB = 0x00;//禁止中断\r\n"
                " UCSRA = 0x%02X;\r\n UCSRC = BIT(URSEL) | 0x%02X;\r\n UBRRL = 0x%02X;\r\n"
                " UBRRH = 0x%02X;\r\n UCSRB = 0x%02X;\r\n}\r\n"),
             fragment.initFunction.c_str(), unsigned{r.ucsra}, unsigned{r.ucsrc}, unsigned{r.ubrrl},
             unsigned{r.ubrrh}, unsigned{r.ucsrb});
  text += kPieceEnd;
  if (s.rxcie != 0) {
    text += InterruptStub(Tr("串行接收结束中断服务程序"), "usart_rx_isr", 14, "");
  }
  if (s.udrie != 0) {
    text += InterruptStub(Tr("数据寄存器为空中断服务程序"), "usart_udre_isr", 15, "");
  }
  if (s.txcie != 0) {
    text += InterruptStub(Tr("串行发送结束中断服务程序"), "usart_tx_isr", 16, "");
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
