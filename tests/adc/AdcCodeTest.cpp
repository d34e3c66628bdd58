// adc_init's register values, the forms of adc_calc and the whole fragment.
#include "peripherals/adc/AdcCode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace megainit {
namespace {

// Tests the ADC code generator from single values up to finished source text. Settings become
// register bytes, channel codes are sorted into voltage forms and pin pairs, volts become
// millivolts, and the last tests compare generated adc_init and adc_calc sources. Those expected
// sources are joined from the string pieces below, so a changed output line is edited in one
// place. Record fills the three ADMUX choices and leaves the rest at their defaults, which include
// 5 V and prescaler item 0.
AdcSettings Record(int channel, int reference, int leftAdjust) {
  AdcSettings s;
  s.channel = channel;
  s.reference = reference;
  s.leftAdjust = leftAdjust;
  return s;
}

TEST(AdcCodeTest, RegisterValues) {
  struct Case {
    const char* name;
    AdcSettings settings;
    const char* device;
    // Rows give ADMUX, SFIOR and ADCSRA in that order.
    AdcRegisters expected;
  };
  // ADCSRA adds up from enable 0x80, interrupt 0x08 and prescaler item 5, stored as 6: 0x8E.
  AdcSettings avccInterrupt = Record(0, 1, 0);
  avccInterrupt.prescaler = 5;
  avccInterrupt.enable = 1;
  avccInterrupt.interrupt = 1;
  // ADMUX is 0xC0 | 0x20 | 0x1F = 0xFF. ADCSRA ends at 0xEF, not 0xFF, because bit 4 (ADIF) is a
  // status flag without a setting.
  AdcSettings everyBit = Record(31, 2, 1);
  everyBit.prescaler = 6;
  everyBit.trigger = 7;
  everyBit.enable = everyBit.startConversion = everyBit.autoTrigger = everyBit.interrupt = 1;
  // The trigger source enters SFIOR even with auto trigger off: 4 << 5 is 0x80.
  AdcSettings triggerWithoutAuto = Record(3, 0, 0);
  triggerWithoutAuto.trigger = 4;
  // Indices no list item stands for count as the first item; other flags as set.
  AdcSettings outside = Record(40, 3, 7);
  // 8 << 5 would be 0x100, which no longer fits the register.
  outside.trigger = 8;
  outside.prescaler = 7;  // would be the ADIE bit if added as it stands
  AdcSettings negative = Record(-1, -1, 0);
  negative.trigger = -3;
  negative.prescaler = -1;
  const Case cases[] = {
      {"fresh", AdcSettings{}, "M32", {0x00, 0x00, 0x01}},
      {"avccInterrupt", avccInterrupt, "M32", {0x40, 0x00, 0x8E}},
      {"internalLeftGain10", Record(9, 2, 1), "M16", {0xE9, 0x00, 0x01}},
      {"everyBit", everyBit, "M32", {0xFF, 0xE0, 0xEF}},
      {"triggerWithoutAuto", triggerWithoutAuto, "M32", {0x03, 0x80, 0x01}},
      {"m8Ground", Record(15, 1, 0), "M8", {0x4F, 0x00, 0x01}},
      {"m8BeyondItsList", Record(20, 0, 0), "M8", {0x00, 0x00, 0x01}},
      {"outside", outside, "M32", {0x20, 0x00, 0x01}},
      {"negative", negative, "M32", {0x00, 0x00, 0x01}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeAdcRegisters(c.settings, DeviceOf(c.device)), c.expected) << c.name;
  }
}

TEST(AdcCodeTest, FormFollowsTheChannelAndTheDevice) {
  for (int channel = 0; channel < 32; ++channel) {
    // Codes 0 to 7, 30 and 31 match none of the conditions below and keep this form.
    AdcForm expected = AdcForm::kSingleEnded;
    if (channel == 8 || channel == 9 || channel == 12 || channel == 13) expected = AdcForm::kGain10;
    if (channel == 10 || channel == 11 || channel == 14 || channel == 15) {
      expected = AdcForm::kGain200;
    }
    if (channel >= 16 && channel <= 29) expected = AdcForm::kGain1;
    EXPECT_EQ(AdcFormOf(channel, DeviceOf("M32")), expected) << channel;
    EXPECT_EQ(AdcFormOf(channel, DeviceOf("M16")), expected) << channel;
    // No differential inputs on the ATmega8: 14 is the band-gap, 15 GND.
    EXPECT_EQ(AdcFormOf(channel, DeviceOf("M8")), AdcForm::kSingleEnded) << channel;
  }
}

// The data sheets' multiplexer table: which pins each code reads.
TEST(AdcCodeTest, PinsOfEachCode) {
  struct Case {
    int channel;
    const char* device;
    // Positive pin, then negative pin; -1 means that no pin is read. Code 8 reads ADC0 against
    // itself, hence {0, 0}.
    AdcPins pins;
  } cases[] = {
      {0, "M32", {0, -1}},   {7, "M8", {7, -1}},    {8, "M32", {0, 0}},  {9, "M16", {1, 0}},
      {11, "M32", {1, 0}},   {12, "M32", {2, 2}},   {15, "M32", {3, 2}}, {16, "M32", {0, 1}},
      {17, "M32", {1, 1}},   {23, "M16", {7, 1}},   {24, "M32", {0, 2}}, {29, "M32", {5, 2}},
      {30, "M32", {-1, -1}}, {31, "M16", {-1, -1}}, {9, "M8", {-1, -1}}, {14, "M8", {-1, -1}},
      {15, "M8", {-1, -1}},  {-1, "M32", {-1, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdcPinsOf(c.channel, DeviceOf(c.device)), c.pins) << c.channel << " " << c.device;
  }
}

// Truncation goes toward zero, so -1.2345 V gives -1234 and not -1235. Values beyond int stop at
// its limits and NaN becomes 0, since casting either straight to int is undefined.
TEST(AdcCodeTest, MillivoltsTruncateAndSaturate) {
  struct Case {
    double volts;
    int mv;
  } cases[] = {{5.0, 5000},
               {2.56, 2560},
               {3.3, 3300},
               {0.0015, 1},
               {-1.2345, -1234},
               {1e300, 2147483647},
               {-1e300, -2147483647 - 1},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(ReferenceMillivolts(c.volts), c.mv) << c.volts;
}

constexpr const char* kInitHead =
    "void adc_init(void)\r\n{\r\n //adc转换初始化\r\n ADCSRA\t= 0x00;\t//禁止AD转换\r\n";
// Ends in the blank that indents the declaration of voltage, so the pieces that follow start
// without one.
constexpr const char* kCalcHead =
    "unsigned int adc_calc(void)\r\n{\r\n //计算实际电压\r\n unsigned long value=0;\r\n ";
// ADCL has to be read first: that read locks the result registers until ADCH is read.
constexpr const char* kRightReads =
    " value=ADCL;\t\t //首先读低位\r\n value|=(int)ADCH << 8; //然后读高位\r\n";
// A left-adjusted 0x2A5 sits as ADCH 0xA9 and ADCL 0x40; 0x40 >> 6 is 1, 0xA9 << 2 is 0x2A4,
// together 0x2A5 again.
constexpr const char* kLeftReads =
    " value=ADCL>>6;\t\t //首先读低位\r\n value|=(int)ADCH << 2; //然后读高位\r\n";
constexpr const char* kDifferentialDeclaration =
    "unsigned int voltage=0; //电压单位为(mV),大于30000表示负数,减去30000才是转换值\r\n";
// Bit 9 is the sign of the 10-bit result. 0x3FF, which is -1, becomes (0x3FF ^ 0x3FF) + 1 = 1, and
// the 30000 added to voltage marks it as negative.
constexpr const char* kSign =
    "if(value & 0x200)\r\n {\r\n  value=(value^0x3ff)+1;     //取补码\r\n"
    "  voltage+=30000;            //由于转换后电压不可能有30V这么大,所以用大于30000表示负数\r\n"
    " }\r\n";

// The arguments are hex digits without 0x. SFIOR is ORed because it also holds bits of other
// peripherals.
std::string Init(const char* admux, const char* sfior, const char* adcsra) {
  return std::string(kInitHead) + " ADMUX\t= 0x" + admux + ";\r\n SFIOR |= 0x" + sfior +
         ";\r\n ACSR\t= 0x80; //禁止模拟比较器\r\n ADCSRA\t= 0x" + adcsra + ";\r\n}\r\n\r\n\r\n";
}

TEST(AdcCodeTest, AvccSingleEndedWithInterrupt) {
  AdcSettings s = Record(0, 1, 0);
  s.prescaler = 5;
  s.enable = 1;
  s.interrupt = 1;
  s.voltage = 5.0;
  CodeFragment f = GenerateAdcCode(s, DeviceOf("M32"));
  EXPECT_EQ(f.text, Init("40", "00", "8E") + kCalcHead +
                        "unsigned int voltage=0; //电压单位为(mV)\r\n" + kRightReads +
                        " voltage=(value*5000)>>10;\r\n return voltage;\r\n}\r\n\r\n\r\n"
                        "#pragma interrupt_handler adc_isr:17\r\nvoid adc_isr(void)\r\n{\r\n"
                        " //转换完成后中断处理\r\n //unsigned int voltage;\r\n"
                        " //voltage=adc_calc();\r\n}\r\n\r\n\r\n");
  EXPECT_TRUE(f.declarations.empty());
}

// A differential result spans 512 steps, so the divisor is 512 times the gain: 5120 is 1024 * 5,
// 102400 is 4096 * 25, and gain 1 leaves a shift by 9. With gain 10, value 256 at 2560 mV gives
// 640 / 5 = 128 mV.
TEST(AdcCodeTest, DifferentialForms) {
  struct Case {
    int channel;
    int leftAdjust;
    double volts;
    const char* admux;
    const char* gainLine;
  } cases[] = {
      {9, 1, 2.56, "E9", " voltage+=((value*2560)>>10)/5;//计算差分电压\r\n"},
      {14, 0, 2.56, "CE", " voltage+=((value*2560)>>12)/25;//计算差分电压\r\n"},
      {16, 0, 2.56, "D0", " voltage+=(value*2560)>>9;//计算差分电压\r\n"},
      {29, 1, 2.56, "FD", " voltage+=(value*2560)>>9;//计算差分电压\r\n"},
  };
  for (const Case& c : cases) {
    AdcSettings s = Record(c.channel, 2, c.leftAdjust);
    s.voltage = c.volts;
    EXPECT_EQ(GenerateAdcCode(s, DeviceOf("M16")).text,
              Init(c.admux, "00", "01") + kCalcHead + kDifferentialDeclaration +
                  (c.leftAdjust != 0 ? kLeftReads : kRightReads) + " " + kSign + c.gainLine +
                  " return voltage;\r\n}\r\n\r\n\r\n")
        << c.channel;
  }
}

// On the ATmega8 code 14 is the band-gap input: its voltage is single-ended.
TEST(AdcCodeTest, M8BandGapIsSingleEnded) {
  AdcSettings s = Record(14, 1, 1);
  std::string text = GenerateAdcCode(s, DeviceOf("M8")).text;
  EXPECT_NE(text.find(" ADMUX\t= 0x6E;\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(" unsigned int voltage=0; //电压单位为(mV)\r\n") + kLeftReads +
                      " voltage=(value*5000)>>10;\r\n return voltage;"),
            std::string::npos)
      << text;
  // 0x200 occurs only in the sign test, so its absence shows that the differential branch was not
  // written.
  EXPECT_EQ(text.find("0x200"), std::string::npos);
  EXPECT_EQ(text.find("adc_isr"), std::string::npos);
}

}  // namespace
}  // namespace megainit
