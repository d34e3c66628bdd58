// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kComparatorEnglish[] = {
    {"\r\n SFIOR |= BIT(ACME);//多路复用器使能\r\n ADCSRA&=~BIT(ADEN);//禁止AD转换\r\n"
     " ADMUX  = (ADMUX & 0xf8)|0x%02X;//选择ADC通道作为负极输入\r\n",
     "\r\n SFIOR |= BIT(ACME);//multiplexer enable\r\n ADCSRA&=~BIT(ADEN);//disable the ADC\r\n"
     " ADMUX  = (ADMUX & 0xf8)|0x%02X;//an ADC channel as the negative input\r\n"},
    {"//模拟比较器初始化\r\nvoid %s(void)\r\n{\r\n"
     " ACSR &= ~BIT(ACIE);//确保修改时不产生中断%s ACSR  = 0x%02X;\r\n}\r\n",
     "//Analog comparator initialisation\r\nvoid %s(void)\r\n{\r\n"
     " ACSR &= ~BIT(ACIE);//no interrupt while it changes%s ACSR  = 0x%02X;\r\n}\r\n"},
    {"模拟比较中断函数", "Analog comparator interrupt service routine"},
    {" //通过判断ACO位来知道比较结果\r\n", " //ACO holds the comparison's result\r\n"},
};

}  // namespace megainit
