// The English texts of this folder (core/Texts.h): {Chinese, English}. A long text is
// written once, here, and the code uses it by its name.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Holds the comparator page's labels, its list items, its help and the C text of the generated
// functions, as pairs of Chinese and English. The help text is a named constant because it serves
// twice: as the first half of its pair in the table below, and as the text ComparatorPage::Create
// asks for. With one definition the two cannot drift apart. It breaks its paragraphs with a bare
// \r, whereas the generated C ends its lines with \r\n.
inline constexpr const char* kComparatorHelpText =
    "注意:\r\r 模拟比较器的正极输入为AIN0,如果ACBG置位后,便使用片内基准(1.23 "
    "V)作为模拟比较的正极输入."
    "而负极输入可以有多个,通过左边的比较器的负极输入引脚选择即可,"
    "如果要选择ADCn来作为模拟比较器的负极输入,"
    "则必先禁用ADC转换,否则不能使用这些通道来作为负极输入.\r\r "
    "模拟比较器的输出经同步后是直接连接到ACSR\r"
    "的ACO位(第五位),这位是只读的,因此,可以通过读这位来判断电压比较的结果.\r\r  "
    "使用定时器1的输入捕捉功能是指,"
    "当比较器的输出发生变化时,且定时器1允许输入捕捉,"
    "则会将此时的TCNT1H与TCNT1L的值拷贝到ICR1H与ICR1L中去,"
    "这主要用于与时间有关的测量方面,如果所使用的功能与时间无关,可不使用这个功能."
    "定时器1的输入捕捉功能还可以"
    "通过ICP1引脚电平的变化来触发,这样就可以把记录下来的触发时刻来计算,输入的波形的脉宽,占空比,"
    "周期,频率等数据";

// Both halves of a pair take the same format arguments in the same order, and in the generated C
// they differ only in the comments. In the initialisation pair the second %s directly follows a //
// comment, so the text put there must begin with a line break, as the first pair does, or the ACSR
// assignment would become part of that comment. The mask 0xf8 keeps the upper five bits of ADMUX
// and leaves the low three for a channel from 0 to 7.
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
    {"比较器的输出的任意变化都产生中断", "Interrupt on output toggle"},
    {"保留,没用", "Reserved"},
    {"比较器输出的下降沿产生中断", "Interrupt on falling output edge"},
    {"比较器输出的上升没产生中断", "Interrupt on rising output edge"},
    {kComparatorHelpText,
     "Note:\r\r The comparator's positive input is AIN0; with ACBG set, the internal bandgap "
     "reference (1.23 "
     "V) is the positive input instead."
     " The negative input is chosen with the list on the left;"
     " to use an ADCn pin as the negative input,"
     " the ADC must be switched off first, or those channels cannot serve.\r\r "
     "The comparator's output is synchronised and drives bit ACO (bit 5) of ACSR,"
     " which is read-only: read it for the result of the comparison.\r\r  "
     "With Timer/Counter1's input capture,"
     " when the comparator's output changes and Timer/Counter1 has input capture on,"
     " TCNT1H and TCNT1L are copied to ICR1H and ICR1L;"
     " this serves measurements of time, and is not needed otherwise."
     " Timer/Counter1's input capture can also be"
     " triggered by the ICP1 pin: from the captured times the input's pulse width, duty cycle,"
     " period and frequency follow."},
    {"(ACD)禁用模拟比较器", "(ACD) Analog comparator disable"},
    {"(ACBG)使用片内基准电压(1.23 V)", "(ACBG) Bandgap reference (1.23 V)"},
    {"(ACIE)模拟比较器中断使能", "(ACIE) Analog comparator interrupt enable"},
    {"(ACIC)使用定时器1的输入捕捉功能", "(ACIC) Timer/Counter1 input capture"},
};

}  // namespace megainit
