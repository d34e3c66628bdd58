// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Pairs the Timer2 wording in two languages, for generated source as well as for on-screen choices
// and notes. Both sides of a pair must take the same conversions in the same order, because one
// argument list serves either language: the init template takes a string and then five bytes, for
// ASSR, TCNT2, OCR2, TIMSK and the final TCCR2. The Chinese side of the first four pairs repeats
// the literals in Timer2Code.cpp, so a change to one belongs in both. Generated code ends its
// lines with "\r\n", while the multi-line notes use a lone "\r". In the formatted notes "%%"
// prints one percent sign.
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
    {"无时钟,定时器不工作", "No clock (timer stopped)"},
    {"不与OC2相连接", "OC2 disconnected"},
    {"匹配时OC2取反", "Toggle OC2 on compare match"},
    {"匹配时OC2清0", "Clear OC2 on compare match"},
    {"匹配时OC2置1", "Set OC2 on compare match"},
    {"保留,没用", "Reserved"},
    {"升序匹配时OC2=0,降序匹配时OC2=1", "Clear OC2 up-counting, set down-counting"},
    {"升序匹配时OC2=1,降序匹配时OC2=0", "Set OC2 up-counting, clear down-counting"},
    {"匹配时OC2=0,计到TOP时OC2=1", "Clear OC2 on match, set at TOP"},
    {"匹配时OC2=1,计到TOP时OC2=0", "Set OC2 on match, clear at TOP"},
    {"FOC2(模拟匹配,不产生匹配中断,只改变OC2电平)",
     "FOC2 (force output compare: OC2 changes, no interrupt)"},
    {"TOIE2(溢出中断使能)", "TOIE2 (overflow interrupt enable)"},
    {"OCIE2(比较匹配中断使能)", "OCIE2 (compare match interrupt enable)"},
    {"AS2(使用异步时钟)", "AS2 (asynchronous clock)"},
    {"      此时无论TCNT2与OCR2赋什么值都产生\r周期为%.3f us\r频率为%.3f KHz\r占空比为50%%的方波",
     "      whatever TCNT2 and OCR2 hold, this makes\ra square wave of period %.3f us\rfrequency "
     "%.3f kHz\rduty cycle 50%%"},
    {"CTC产生的频率范围为%.3f KHz ~ %.3f KHz\r     时间间隔范围为%.3f us ~ %.3f us\r"
     "注:只有选<匹配时OC2取反>才有占空比为50%%的波形输出,其它的只能通过匹配中断实现",
     "CTC frequencies %.3f kHz ~ %.3f kHz\r     intervals %.3f us ~ %.3f us\r"
     "Note: only <Toggle OC2 on compare match> gives a 50%% duty output; the others need the "
     "compare interrupt"},
};

}  // namespace megainit
