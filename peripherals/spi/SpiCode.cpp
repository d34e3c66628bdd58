/*
 * Converts the SPI settings to the SPCR and SPSR values and writes the C text around them. The
 * init function comes first, then the interrupt stub if it is enabled, then spi_write and
 * spi_read, which are written whatever the flags say. The two transfer functions are also declared
 * in the fragment.
 */
#include "peripherals/spi/SpiCode.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/spi/SpiEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kSpiEnglish> Tr;

int ListIndex(std::int32_t index) {
  return index >= 0 && index <= 3 ? index : 0;
}

}  // namespace

SpiRegisters ComputeSpiRegisters(const SpiSettings& s) {
  // The prescaler fills bits 1-0 and the mode bits 3-2. Prescaler 3 and mode 2 give 3 + 8 = 0x0B;
  // with the SPI enabled as master this becomes 0x5B. ListIndex keeps a bad index from spilling
  // into the flag bits above.
  int spcr = ListIndex(s.prescaler) + ListIndex(s.mode) * 4;
  if (s.interruptEnable != 0) spcr |= 0x80;
  if (s.spiEnable != 0) spcr |= 0x40;
  if (s.bitOrder != 0) spcr |= 0x20;
  if (s.role != 0) spcr |= 0x10;
  return {static_cast<std::uint8_t>(spcr), static_cast<std::uint8_t>(s.doubleSpeed != 0 ? 1 : 0)};
}

CodeFragment GenerateSpiCode(const SpiSettings& s, const Device& /*device*/) {
  SpiRegisters r = ComputeSpiRegisters(s);
  CodeFragment fragment;
  fragment.initFunction = "spi_init";
  std::string text = Format(
      Tr("void %s(void)\r\n{\r\n //spi初始化\r\n SPCR = 0x%02X;\r\n SPSR = 0x%02X;\r\n}\r\n"),
      fragment.initFunction.c_str(), unsigned{r.spcr}, unsigned{r.spsr});
  text += kPieceEnd;
  if (s.interruptEnable != 0) {
    text += InterruptStub("", "spi_stc_isr", 13, Tr(" //一个字节发送或接收完成中断\r\n"));
  }
  text +=
      Tr("//功能:使用SPI发送一个字节\r\nvoid spi_write(uchar sData)\r\n{\r\n SPDR = sData;\r\n"
         " while(!(SPSR & BIT(SPIF)));\r\n //sData=SPDR;//读从机发回来的数据\r\n}\r\n");
  text += kPieceEnd;
  text +=
      Tr("//功能:使用SPI接收一个字节\r\nuchar spi_read(void)\r\n{\r\n SPDR = 0x00;\r\n"
         " while(!(SPSR & BIT(SPIF)));\r\n return SPDR;\r\n}\r\n");
  text += kPieceEnd;
  fragment.text = std::move(text);
  fragment.declarations = {
      Tr("//SPI函数\r\nvoid spi_write(uchar sData);\r\nuchar spi_read(void);\r\n")};
  return fragment;
}

}  // namespace megainit
