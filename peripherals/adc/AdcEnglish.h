// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kAdcEnglish[] = {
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
};

}  // namespace megainit
