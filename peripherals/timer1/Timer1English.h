// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kTimer1English[] = {
    {"//定时T1初始化\r\nvoid %s(void)\r\n{\r\n TCCR1B = 0x00;//停止定时器\r\n"
     " TIMSK |= 0x%02X;//中断允许\r\n TCNT1H = 0x%02X;\r\n TCNT1L = 0x%02X;//初始值\r\n"
     " OCR1AH = 0x%02X;\r\n OCR1AL = 0x%02X;//匹配A值\r\n OCR1BH = 0x%02X;\r\n"
     " OCR1BL = 0x%02X;//匹配B值\r\n ICR1H  = 0x%02X;\r\n ICR1L  = 0x%02X;//输入捕捉匹配值\r\n"
     " TCCR1A = 0x%02X;\r\n TCCR1B = 0x%02X;//启动定时器\r\n}\r\n",
     "//Timer/Counter1 initialisation\r\nvoid %s(void)\r\n{\r\n TCCR1B = 0x00;//stop the timer\r\n"
     " TIMSK |= 0x%02X;//interrupt enable\r\n TCNT1H = 0x%02X;\r\n TCNT1L = 0x%02X;//initial "
     "value\r\n"
     " OCR1AH = 0x%02X;\r\n OCR1AL = 0x%02X;//compare value A\r\n OCR1BH = 0x%02X;\r\n"
     " OCR1BL = 0x%02X;//compare value B\r\n ICR1H  = 0x%02X;\r\n ICR1L  = 0x%02X;//input capture "
     "value\r\n"
     " TCCR1A = 0x%02X;\r\n TCCR1B = 0x%02X;//start the timer\r\n}\r\n"},
    {"定时器T1输入捕捉中断服务程序", "Timer/Counter1 input capture interrupt service routine"},
    {" //timer 1 input capture event, read (int)value in ICR1 using;\r\n"
     " // value=ICR1L;            //Read low byte first (important)\r\n"
     " // value|=(int)ICR1H << 8; //Read high byte and shift into top byte\r\n"
     " // TIFR|=BIT(ICF1);//软件写1清中断标志\r\n",
     " //timer 1 input capture event, read (int)value in ICR1 using;\r\n"
     " // value=ICR1L;            //Read low byte first (important)\r\n"
     " // value|=(int)ICR1H << 8; //Read high byte and shift into top byte\r\n"
     " // TIFR|=BIT(ICF1);//writing 1 clears the flag\r\n"},
    {"定时器T1匹配中断A服务程序", "Timer/Counter1 compare match A interrupt service routine"},
    {"定时器T1匹配中断B服务程序", "Timer/Counter1 compare match B interrupt service routine"},
    {"定时器T1溢出中断服务程序", "Timer/Counter1 overflow interrupt service routine"},
    {" TCNT1H = 0x%02X; //重装值高位\r\n TCNT1L = 0x%02X; //重装值低位\r\n",
     " TCNT1H = 0x%02X; //reload value, high byte\r\n TCNT1L = 0x%02X; //reload value, low "
     "byte\r\n"},
    {" //此模式下勿改写TCNT1,否则会改变周期\r\n",
     " //do not write TCNT1 in this mode: it would change the period\r\n"},
};

}  // namespace megainit
