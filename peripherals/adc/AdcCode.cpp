/*
 * Turns the ADC settings into C source for the AVR: an init function that writes the registers, a
 * function that converts a reading to millivolts and, with the interrupt on, a handler stub. List
 * indexes are brought into range first, so the register values and the voltage formula are based
 * on the same channel. The left-adjust setting goes both into ADMUX and into the choice of read
 * statements, and the two must agree.
 */
#include "peripherals/adc/AdcCode.h"

#include <cmath>
#include <limits>

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/adc/AdcEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kAdcEnglish> Tr;

constexpr const char* kSingleEndedDeclaration = "unsigned int voltage=0; //电压单位为(mV)\r\n";
constexpr const char* kDifferentialDeclaration =
    "unsigned int voltage=0; //电压单位为(mV),大于30000表示负数,减去30000才是转换值\r\n";
// ADCL has to be read first: that read locks the result until ADCH is read, so both bytes come
// from one conversion.
constexpr const char* kRightAdjustedReads =
    " value=ADCL;\t\t //首先读低位\r\n value|=(int)ADCH << 8; //然后读高位\r\n";
constexpr const char* kLeftAdjustedReads =
    " value=ADCL>>6;\t\t //首先读低位\r\n value|=(int)ADCH << 2; //然后读高位\r\n";
// The result is ten-bit two's complement with 0x200 as its sign: 0x3FF becomes magnitude 1, and
// 30000 in voltage marks it negative. The formulas after this text therefore add to voltage
// instead of assigning it.
constexpr const char* kNegativeDifference =
    "if(value & 0x200)\r\n {\r\n  value=(value^0x3ff)+1;     //取补码\r\n"
    "  voltage+=30000;            //由于转换后电压不可能有30V这么大,所以用大于30000表示负数\r\n"
    " }\r\n";

// The voltage statement of adc_calc, to be filled with the reference in millivolts.
std::string VoltageStatement(AdcForm form, int millivolts) {
  switch (form) {
    case AdcForm::kSingleEnded:
      return Format("voltage=(value*%d)>>10;\r\n", millivolts);
    // A difference has 512 steps per sign, so gain 10 divides by 5120, written as 1024 * 5; gain
    // 200 divides by 102400, as 4096 * 25; gain 1 by 512.
    case AdcForm::kGain10:
      return Tr(kNegativeDifference) +
             Format(Tr(" voltage+=((value*%d)>>10)/5;//计算差分电压\r\n"), millivolts);
    case AdcForm::kGain200:
      return Tr(kNegativeDifference) +
             Format(Tr(" voltage+=((value*%d)>>12)/25;//计算差分电压\r\n"), millivolts);
    case AdcForm::kGain1:
      return Tr(kNegativeDifference) +
             Format(Tr(" voltage+=(value*%d)>>9;//计算差分电压\r\n"), millivolts);
  }
  return {};
}

}  // namespace

int AdcChannelItems(const Device& device) {
  return device.adcChannelCodes;
}

// An index outside the list, such as -1, counts as the first item.
int AdcListIndex(int index, int items) {
  return index >= 0 && index < items ? index : 0;
}

AdcForm AdcFormOf(int channel, const Device& device) {
  if (!device.HasDifferentialAdc() || channel < 8 || channel > 29) return AdcForm::kSingleEnded;
  if (channel >= 16) return AdcForm::kGain1;
  // 8-15: pairs of gain 10, then pairs of gain 200.
  return (channel & 2) == 0 ? AdcForm::kGain10 : AdcForm::kGain200;
}

// Gives the positive pin, then the negative one, or -1 when single-ended: channel 13 gives {3, 2},
// channel 18 {2, 1}. A channel out of range is not read as 0 here but yields the default pins.
AdcPins AdcPinsOf(int channel, const Device& device) {
  if (channel >= 0 && channel < 8) return {channel, -1};
  if (!device.HasDifferentialAdc() || channel > 29) return {};
  if (channel >= 24) return {channel - 24, 2};
  if (channel >= 16) return {channel - 16, 1};
  if (channel >= 8) {
    int negative = channel >= 12 ? 2 : 0;  // 8-11 against ADC0, 12-15 against ADC2
    return {negative + (channel & 1), negative};
  }
  return {};
}

AdcRegisters ComputeAdcRegisters(const AdcSettings& s, const Device& device) {
  int channel = AdcListIndex(s.channel, AdcChannelItems(device));
  int reference = AdcListIndex(s.reference, kAdcReferenceItems);
  int trigger = AdcListIndex(s.trigger, kAdcTriggerItems);
  int prescaler = AdcListIndex(s.prescaler, kAdcPrescalerItems);
  AdcRegisters r;
  // Channel 3, left-adjusted, with reference 1 gives 3 + 0x20 + 0x40 = 0x63.
  r.admux = static_cast<std::uint8_t>(channel + (s.leftAdjust != 0 ? 0x20 : 0) +
                                      (reference == 1   ? 0x40
                                       : reference == 2 ? 0xC0
                                                        : 0));
  r.sfior = static_cast<std::uint8_t>(trigger * 0x20);
  // The low bits hold the prescaler index plus 1: index 5 with enable and interrupt gives 6 + 0x80
  // + 0x08 = 0x8E.
  r.adcsra = static_cast<std::uint8_t>(
      prescaler + 1 + (s.enable != 0 ? 0x80 : 0) + (s.startConversion != 0 ? 0x40 : 0) +
      (s.autoTrigger != 0 ? 0x20 : 0) + (s.interrupt != 0 ? 0x08 : 0));
  return r;
}

// NaN gives 0 and values beyond int are clamped, because casting them would be undefined; other
// fractions are cut toward zero.
int ReferenceMillivolts(double volts) {
  double mv = volts * 1000.0;
  if (std::isnan(mv)) return 0;
  if (mv >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (mv <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(mv);
}

CodeFragment GenerateAdcCode(const AdcSettings& s, const Device& device) {
  AdcRegisters r = ComputeAdcRegisters(s, device);
  AdcForm form = AdcFormOf(AdcListIndex(s.channel, AdcChannelItems(device)), device);
  CodeFragment fragment;
  fragment.initFunction = "adc_init";
  // The generated code clears ADCSRA first and sets it last, so a conversion starts only after
  // ADMUX and SFIOR are written.
  std::string text = Format(
      Tr("void %s(void)\r\n{\r\n //adc转换初始化\r\n ADCSRA\t= 0x00;\t//禁止AD转换\r\n"
         " ADMUX\t= 0x%02X;\r\n SFIOR |= 0x%02X;\r\n ACSR\t= 0x80; //禁止模拟比较器\r\n"
         " ADCSRA\t= 0x%02X;\r\n}\r\n"),
      fragment.initFunction.c_str(), unsigned{r.admux}, unsigned{r.sfior}, unsigned{r.adcsra});
  text += kPieceEnd;
  text += Tr("unsigned int adc_calc(void)\r\n{\r\n //计算实际电压\r\n unsigned long value=0;\r\n ");
  text +=
      form == AdcForm::kSingleEnded ? Tr(kSingleEndedDeclaration) : Tr(kDifferentialDeclaration);
  text += s.leftAdjust != 0 ? Tr(kLeftAdjustedReads) : Tr(kRightAdjustedReads);
  text += ' ';
  text += VoltageStatement(form, ReferenceMillivolts(s.voltage));
  text += " return voltage;\r\n}\r\n";
  text += kPieceEnd;
  if (s.interrupt != 0) {
    text += InterruptStub(
        "", "adc_isr", 17,
        Tr(" //转换完成后中断处理\r\n //unsigned int voltage;\r\n //voltage=adc_calc();\r\n"));
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
