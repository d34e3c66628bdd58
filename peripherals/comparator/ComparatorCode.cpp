/*
 * Turns the comparator settings into the ACSR value and the negative input's ADC channel, and from
 * these writes the C text of the initialisation function. GenerateComparatorCode takes both values
 * from ComputeComparatorRegisters, so the text and the computed registers cannot differ. The
 * multiplexer lines appear when an ADC channel is the negative input, and the interrupt stub
 * follows when the interrupt is enabled.
 */
#include "peripherals/comparator/ComparatorCode.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/comparator/ComparatorEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kComparatorEnglish> Tr;

int ListIndex(int index, int items) {
  return index >= 0 && index < items ? index : 0;
}

}  // namespace

// Each term has bits of its own and the mode stays within 0 to 3, so the sum equals an OR:
// interrupt on with mode 3 gives 0x08 + 3 = 0x0B.
ComparatorRegisters ComputeComparatorRegisters(const ComparatorSettings& s) {
  ComparatorRegisters r;
  r.acsr = static_cast<std::uint8_t>(
      (s.disabled != 0 ? 0x80 : 0) + (s.bandGap != 0 ? 0x40 : 0) + (s.interrupt != 0 ? 0x08 : 0) +
      (s.inputCapture != 0 ? 0x04 : 0) + ListIndex(s.interruptMode, kComparatorModeItems));
  // Item 0 is AIN1 and becomes -1; the items after it are shifted down by one, so item 3 is
  // channel 2.
  r.adcChannel = ListIndex(s.negativeInput, kComparatorInputItems) - 1;
  return r;
}

CodeFragment GenerateComparatorCode(const ComparatorSettings& s) {
  ComparatorRegisters r = ComputeComparatorRegisters(s);
  // This text follows a // comment in the function below, so even the AIN1 case needs its line
  // break: without it the final ACSR assignment would become part of that comment.
  std::string multiplexer =
      r.adcChannel < 0 ? std::string("\r\n")
                       : Format(Tr("\r\n SFIOR |= BIT(ACME);//多路复用器使能\r\n "
                                   "ADCSRA&=~BIT(ADEN);//禁止AD转换\r\n"
                                   " ADMUX  = (ADMUX & 0xf8)|0x%02X;//选择ADC通道作为负极输入\r\n"),
                                static_cast<unsigned>(r.adcChannel));
  CodeFragment fragment;
  fragment.initFunction = "comparator_init";
  // The generated function clears ACIE first, then switches the multiplexer, and writes the full
  // ACSR value last, so the interrupt stays off while the inputs change.
  std::string text =
      Format(Tr("//模拟比较器初始化\r\nvoid %s(void)\r\n{\r\n"
                " ACSR &= ~BIT(ACIE);//确保修改时不产生中断%s ACSR  = 0x%02X;\r\n}\r\n"),
             fragment.initFunction.c_str(), multiplexer.c_str(), unsigned{r.acsr});
  text += kPieceEnd;
  if (s.interrupt != 0) {
    text += InterruptStub(Tr("模拟比较中断函数"), "ana_comp_isr", 19,
                          Tr(" //通过判断ACO位来知道比较结果\r\n"));
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
