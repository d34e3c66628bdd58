// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// The generator and the page look texts up by the Chinese string, so a key here and the Tr
// argument there have to agree in each character; where a literal is split does not matter, as
// adjacent literals join. Both texts of a pair receive the same Format arguments and need the same
// conversions in the same order: the CTC text takes low kHz, high kHz, short us, long us. %%
// prints one percent sign. In the timer0_init texts only the words after // differ, so the
// statements are the same in both languages. The CTC note quotes the toggle item of the output
// list and has to follow its wording.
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
    {"无时钟,定时器不工作", "No clock (timer stopped)"},
    {"时钟由T0引脚输入,下降沿触发", "External clock on T0, falling edge"},
    {"时钟由T0引脚输入,上升沿触发", "External clock on T0, rising edge"},
    {"不与OC0相连接", "OC0 disconnected"},
    {"匹配时OC0取反", "Toggle OC0 on compare match"},
    {"匹配时OC0清0", "Clear OC0 on compare match"},
    {"匹配时OC0置1", "Set OC0 on compare match"},
    {"保留,没用", "Reserved"},
    {"升序匹配时OC0=0,降序匹配时OC0=1", "Clear OC0 up-counting, set down-counting"},
    {"升序匹配时OC0=1,降序匹配时OC0=0", "Set OC0 up-counting, clear down-counting"},
    {"匹配时OC0=0,计到TOP时OC0=1", "Clear OC0 on match, set at TOP"},
    {"匹配时OC0=1,计到TOP时OC0=0", "Set OC0 on match, clear at TOP"},
    {"FOC0(模拟匹配,不产生匹配中断,只改变OC0电平)",
     "FOC0 (force output compare: OC0 changes, no interrupt)"},
    {"TOIE0(溢出中断使能)", "TOIE0 (overflow interrupt enable)"},
    {"OCIE0(比较匹配中断使能)", "OCIE0 (compare match interrupt enable)"},
    {"由T0引脚输入的频率决定", "Set by the clock on the T0 pin"},
    {"\rPWM 频率不确定", "\rPWM frequency unknown"},
    {"      此时无论TCNT0与OCR0赋什么值都产生\r周期为%.3f us\r频率为%.3f KHz\r占空比为50%%的方波",
     "      whatever TCNT0 and OCR0 hold, this makes\ra square wave of period %.3f us\rfrequency "
     "%.3f kHz\rduty cycle 50%%"},
    {"CTC产生的频率范围为%.3f KHz ~ %.3f KHz\r     时间间隔范围为%.3f us ~ %.3f us\r"
     "注:只有选<匹配时OC0取反>才有占空比为50%%的波形输出,其它的只能通过匹配中断实现",
     "CTC frequencies %.3f kHz ~ %.3f kHz\r     intervals %.3f us ~ %.3f us\r"
     "Note: only <Toggle OC0 on compare match> gives a 50%% duty output; the others need the "
     "compare interrupt"},
};

}  // namespace megainit
