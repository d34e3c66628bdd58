// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kTimer0English[] = {
    {"//定时器T0初始化\r\nvoid %s(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n"
     " TCNT0  = 0x%02X;//初始值\r\n",
     "//Timer/Counter0 initialisation\r\nvoid %s(void)\r\n{\r\n TCCR0  = 0x00;//stop the timer\r\n"
     " TCNT0  = 0x%02X;//initial value\r\n"},
    {" OCR0   = 0x%02X;//匹配值\r\n", " OCR0   = 0x%02X;//compare value\r\n"},
    {" TIMSK |= 0x%02X;//中断允许\r\n TCCR0  = 0x%02X;//启动定时器\r\n}\r\n",
     " TIMSK |= 0x%02X;//interrupt enable\r\n TCCR0  = 0x%02X;//start the timer\r\n}\r\n"},
    {"T0比较中断服务程序", "Timer/Counter0 compare match interrupt service routine"},
    {" //中断发生时刻在TCNT0=OCR0\r\n", " //the interrupt comes at TCNT0 = OCR0\r\n"},
    {"T0溢出中断服务程序", "Timer/Counter0 overflow interrupt service routine"},
};

}  // namespace megainit
