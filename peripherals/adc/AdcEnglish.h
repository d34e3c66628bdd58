// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Pairs the Chinese texts of the ADC page and its generated code with their English forms. A
// Translator on this table, such as Tr in AdcPage.cpp, is called with the Chinese half, so that
// half, padding included, must stay equal to the string at the call. Both halves of a format hold
// the same conversions in the same order, since one argument list serves both. The C statements
// also match, and just their comments differ. The differential formulas divide by 512 times the
// gain: a shift by 10 and a division by 5 make 5120, so 256 at 2560 mV and 10x gives 128 mV.
inline constexpr TextPair kAdcEnglish[] = {
    {"ADC时钟频率为0 KHz,没有ADC时钟,不能进行AD转换",
     "ADC clock 0 kHz: no ADC clock, no conversion"},
    {"unsigned int voltage=0; //电压单位为(mV)\r\n", "unsigned int voltage=0; //in mV\r\n"},
    {"unsigned int voltage=0; //电压单位为(mV),大于30000表示负数,减去30000才是转换值\r\n",
     "unsigned int voltage=0; //in mV; above 30000 is negative: subtract 30000 for the value\r\n"},
    {" value=ADCL;\t\t //首先读低位\r\n value|=(int)ADCH << 8; //然后读高位\r\n",
     " value=ADCL;\t\t //the low byte first\r\n value|=(int)ADCH << 8; //then the high byte\r\n"},
    {" value=ADCL>>6;\t\t //首先读低位\r\n value|=(int)ADCH << 2; //然后读高位\r\n",
     " value=ADCL>>6;\t\t //the low byte first\r\n value|=(int)ADCH << 2; //then the high "
     "byte\r\n"},
    {"if(value & 0x200)\r\n {\r\n  value=(value^0x3ff)+1;     //取补码\r\n"
     "  voltage+=30000;            //由于转换后电压不可能有30V这么大,所以用大于30000表示负数\r\n"
     " }\r\n",
     "if(value & 0x200)\r\n {\r\n  value=(value^0x3ff)+1;     //two's complement\r\n"
     "  voltage+=30000;            //no result reaches 30 V, so above 30000 means negative\r\n"
     " }\r\n"},
    {" voltage+=((value*%d)>>10)/5;//计算差分电压\r\n",
     " voltage+=((value*%d)>>10)/5;//the differential voltage\r\n"},
    {" voltage+=((value*%d)>>12)/25;//计算差分电压\r\n",
     " voltage+=((value*%d)>>12)/25;//the differential voltage\r\n"},
    {" voltage+=(value*%d)>>9;//计算差分电压\r\n",
     " voltage+=(value*%d)>>9;//the differential voltage\r\n"},
    {"void %s(void)\r\n{\r\n //adc转换初始化\r\n ADCSRA\t= 0x00;\t//禁止AD转换\r\n"
     " ADMUX\t= 0x%02X;\r\n SFIOR |= 0x%02X;\r\n ACSR\t= 0x80; //禁止模拟比较器\r\n"
     " ADCSRA\t= 0x%02X;\r\n}\r\n",
     "void %s(void)\r\n{\r\n //ADC initialisation\r\n ADCSRA\t= 0x00;\t//disable the ADC\r\n"
     " ADMUX\t= 0x%02X;\r\n SFIOR |= 0x%02X;\r\n ACSR\t= 0x80; //disable the analog comparator\r\n"
     " ADCSRA\t= 0x%02X;\r\n}\r\n"},
    {"unsigned int adc_calc(void)\r\n{\r\n //计算实际电压\r\n unsigned long value=0;\r\n ",
     "unsigned int adc_calc(void)\r\n{\r\n //the voltage\r\n unsigned long value=0;\r\n "},
    {" //转换完成后中断处理\r\n //unsigned int voltage;\r\n //voltage=adc_calc();\r\n",
     " //conversion complete\r\n //unsigned int voltage;\r\n //voltage=adc_calc();\r\n"},
    {"ADC时钟频率为%d KHz,转换时间为%d us,采样频率为%.3f KHz",
     "ADC clock %d kHz, conversion time %d us, sample rate %.3f kHz"},
    {"ADC时钟频率为%d KHz,转换时间为%d us不合理,采样频率为%.3f KHz,转换精度可能不高",
     "ADC clock %d kHz, conversion time %d us is out of range, sample rate %.3f kHz, accuracy may "
     "suffer"},
    {"请选择", "Choose"},
    {"AREF (外部参考电压)", "AREF (external reference)"},
    {"AVCC (ADC电源电压)", "AVCC (ADC supply)"},
    {"内部2.56V参考电压", "Internal 2.56 V reference"},
    {"连续转换模式", "Free running mode"},
    {"模拟比较器", "Analog comparator"},
    {"外部中断0", "External interrupt 0"},
    {"T0  比较匹配", "T0  compare match"},
    {"T0  溢出", "T0  overflow"},
    {"T1  比较匹配B", "T1  compare match B"},
    {"T1  溢出", "T1  overflow"},
    {"T1  捕捉", "T1  capture event"},
    {"ADC0 单通道输入", "ADC0 single-ended"},
    {"ADC1 单通道输入", "ADC1 single-ended"},
    {"ADC2 单通道输入", "ADC2 single-ended"},
    {"ADC3 单通道输入", "ADC3 single-ended"},
    {"ADC4 单通道输入", "ADC4 single-ended"},
    {"ADC5 单通道输入", "ADC5 single-ended"},
    {"ADC6 单通道输入", "ADC6 single-ended"},
    {"ADC7 单通道输入", "ADC7 single-ended"},
    {"ADC0(正) ADC0(负) (10x)   调零", "ADC0(+) ADC0(-) (10x)   offset"},
    {"ADC1(正) ADC0(负) (10x)   差分", "ADC1(+) ADC0(-) (10x)   differential"},
    {"ADC0(正) ADC0(负) (200x)  调零", "ADC0(+) ADC0(-) (200x)  offset"},
    {"ADC1(正) ADC0(负) (200x)  差分", "ADC1(+) ADC0(-) (200x)  differential"},
    {"ADC2(正) ADC2(负) (10x)   调零", "ADC2(+) ADC2(-) (10x)   offset"},
    {"ADC3(正) ADC2(负) (10x)   差分", "ADC3(+) ADC2(-) (10x)   differential"},
    {"ADC2(正) ADC2(负) (200x)  调零", "ADC2(+) ADC2(-) (200x)  offset"},
    {"ADC3(正) ADC2(负) (200x)  差分", "ADC3(+) ADC2(-) (200x)  differential"},
    {"ADC0(正) ADC1(负) (1x)    差分", "ADC0(+) ADC1(-) (1x)    differential"},
    {"ADC1(正) ADC1(负) (1x)    调零", "ADC1(+) ADC1(-) (1x)    offset"},
    {"ADC2(正) ADC1(负) (1x)    差分", "ADC2(+) ADC1(-) (1x)    differential"},
    {"ADC3(正) ADC1(负) (1x)    差分", "ADC3(+) ADC1(-) (1x)    differential"},
    {"ADC4(正) ADC1(负) (1x)    差分", "ADC4(+) ADC1(-) (1x)    differential"},
    {"ADC5(正) ADC1(负) (1x)    差分", "ADC5(+) ADC1(-) (1x)    differential"},
    {"ADC6(正) ADC1(负) (1x)    差分", "ADC6(+) ADC1(-) (1x)    differential"},
    {"ADC7(正) ADC1(负) (1x)    差分", "ADC7(+) ADC1(-) (1x)    differential"},
    {"ADC0(正) ADC2(负) (1x)    差分", "ADC0(+) ADC2(-) (1x)    differential"},
    {"ADC1(正) ADC2(负) (1x)    差分", "ADC1(+) ADC2(-) (1x)    differential"},
    {"ADC2(正) ADC2(负) (1x)    调零", "ADC2(+) ADC2(-) (1x)    offset"},
    {"ADC3(正) ADC2(负) (1x)    差分", "ADC3(+) ADC2(-) (1x)    differential"},
    {"ADC4(正) ADC2(负) (1x)    差分", "ADC4(+) ADC2(-) (1x)    differential"},
    {"ADC5(正) ADC2(负) (1x)    差分", "ADC5(+) ADC2(-) (1x)    differential"},
    {"1.22V       (基准电压)", "1.22V       (bandgap)"},
    {"保留", "Reserved"},
    {"左", "Left"},
    {"右              ", "Right            "},
    {"ADCEN(ADC使能)", "ADCEN (ADC enable)"},
    {"ADSC(ADC转换启动)", "ADSC (start conversion)"},
    {"ADATE(自动触发使能)", "ADATE (auto trigger enable)"},
    {"ADIE(允许中断)", "ADIE (interrupt enable)"},
    {"ADCSRA|=BIT(ADSC);或使用带噪声抑制模式,如:",
     "ADCSRA|=BIT(ADSC); or the noise reduction mode:"},
};

}  // namespace megainit
