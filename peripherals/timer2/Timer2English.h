// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kTimer2English[] = {
    {"//定时器T2初始化\r\nvoid %s(void)\r\n{\r\n TCCR2  = 0x00;//停止定时器\r\n"
     " ASSR   = 0x%02X;//异步时钟模式\r\n TCNT2  = 0x%02X;//初始值\r\n OCR2   = "
     "0x%02X;//匹配值\r\n"
     " TIMSK |= 0x%02X;//中断允许\r\n TCCR2  = 0x%02X;//启动定时器\r\n}\r\n",
     "//Timer/Counter2 initialisation\r\nvoid %s(void)\r\n{\r\n TCCR2  = 0x00;//stop the timer\r\n"
     " ASSR   = 0x%02X;//asynchronous clock mode\r\n TCNT2  = 0x%02X;//initial value\r\n OCR2   = "
     "0x%02X;//compare value\r\n"
     " TIMSK |= 0x%02X;//interrupt enable\r\n TCCR2  = 0x%02X;//start the timer\r\n}\r\n"},
    {"T2比较中断服务程序", "Timer/Counter2 compare match interrupt service routine"},
    {" //中断发生时刻在TCNT2=OCR2\r\n", " //the interrupt comes at TCNT2 = OCR2\r\n"},
    {"T2溢出中断服务程序", "Timer/Counter2 overflow interrupt service routine"},
};

}  // namespace megainit
