// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Each Chinese side must match the literal given to Tr, down to spaces and line ends, so change
// both together. Both sides of a pair need the same placeholders in the same order, since one
// argument list serves either language; a printed percent sign is written %%. Units are part of
// the text, so a figure must already be scaled to the unit its entry names. Generated code ends
// its lines with \r\n, page texts with \r. The entry that names OC1A outright has no placeholder
// because only output list A uses it.
inline constexpr TextPair kTimer1English[] = {
    {"", ""},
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
    {"要想产生匹配输出,要确保匹配值小于TOP值\r\r",
     "For a compare output the compare value must stay below TOP\r\r"},
    {"由于ICR1不具有双缓冲,因此要产生TOP值固定(ICR1不变)的PWM最好使用本模式,"
     "这样OCR1A可作PWM匹配输出用\r",
     "ICR1 is not double-buffered: this mode suits a PWM of fixed TOP (ICR1 unchanged),"
     " and leaves OCR1A free for a PWM output\r"},
    {"由于OCR1A具有双缓冲特性,因此可以方便产生基频不断变化的PWM(即改变TOP值)\r",
     "OCR1A is double-buffered: this mode suits a PWM whose frequency changes (TOP changing)\r"},
    {"普通模式:TOP值为0xFFFF,计到MAX时溢出置位", "Normal: TOP = 0xFFFF, TOV1 set at MAX"},
    {"<不推荐使用中断来产生波形,由于会占用较多的CPU资源>\r",
     "<Waveforms from interrupts are not advised: they take much CPU time>\r"},
    {"8位相位修正PWM模式:TOP值为0xFF,计到BOTTOM时溢出置位.",
     "PWM, phase correct, 8-bit: TOP = 0xFF, TOV1 set at BOTTOM. "},
    {"9位相位修正PWM模式:TOP值为0x1FF,计到BOTTOM时溢出置位.",
     "PWM, phase correct, 9-bit: TOP = 0x1FF, TOV1 set at BOTTOM. "},
    {"10位相位修正PWM模式:TOP值为0x3FF,计到BOTTOM时溢出置位.",
     "PWM, phase correct, 10-bit: TOP = 0x3FF, TOV1 set at BOTTOM. "},
    {"CTC模式:TOP值为OCR1A,当TOP=MAX时才会引起溢出置位.",
     "CTC: TOP = OCR1A, TOV1 set only when TOP = MAX."},
    {"否则不可能溢出,由于此模式不具有双缓冲,因此更新其值时要小心,此时B可作移相用\r",
     " Otherwise no overflow; this mode has no double buffering, so change TOP with care; B can "
     "shift the phase\r"},
    {"8位快速PWM模式:TOP值为0xFF,计到TOP时溢出置位.",
     "Fast PWM, 8-bit: TOP = 0xFF, TOV1 set at TOP. "},
    {"9位快速PWM模式:TOP值为0x1FF,计到TOP时溢出置位.",
     "Fast PWM, 9-bit: TOP = 0x1FF, TOV1 set at TOP. "},
    {"10位快速PWM模式:TOP值为0x3FF,计到TOP时溢出置位.",
     "Fast PWM, 10-bit: TOP = 0x3FF, TOV1 set at TOP. "},
    {"相频修正PWM模式:TOP值为ICR1,计到BOTTOM时溢出置位.",
     "PWM, phase and frequency correct: TOP = ICR1, TOV1 set at BOTTOM. "},
    {"相位与频率修正PWM模式:TOP值为OCR1A,计到BOTTOM时溢出置位.",
     "PWM, phase and frequency correct: TOP = OCR1A, TOV1 set at BOTTOM. "},
    {"相位修正PWM模式:TOP值为ICR1,计到BOTTOM时溢出置位.",
     "PWM, phase correct: TOP = ICR1, TOV1 set at BOTTOM. "},
    {"相位修正PWM模式:TOP值为OCR1A,计到BOTTOM时溢出置位.",
     "PWM, phase correct: TOP = OCR1A, TOV1 set at BOTTOM. "},
    {"虽然OCR1A具有双缓冲特性,但想在运行中改变TOP值最好使用相位与频率修正模式\r",
     "OCR1A is double-buffered, but to change TOP while running the phase and frequency correct "
     "mode is better\r"},
    {"CTC模式:TOP值为ICR1,当TOP=MAX时才会引起溢出置位.",
     "CTC: TOP = ICR1, TOV1 set only when TOP = MAX."},
    {"否则不可能溢出,由于此模式不具有双缓冲,因此更新其值时要小心,此时A,B均可作移相用\r",
     " Otherwise no overflow; this mode has no double buffering, so change TOP with care; A and B "
     "can shift the phase\r"},
    {"本模式保留,不做使用\r\r", "Reserved mode, not for use\r\r"},
    {"快速PWM模式:TOP值为ICR1,计到TOP时溢出置位.", "Fast PWM: TOP = ICR1, TOV1 set at TOP. "},
    {"快速PWM模式:TOP值为OCR1A,计到TOP时溢出置位.", "Fast PWM: TOP = OCR1A, TOV1 set at TOP. "},
    {"时钟频率为%.3f KHz,最小的定时频率为%.3f Hz\r最大定时间隔为%.3f s,单步间隔为%.3f ms",
     "Clock %.3f kHz, lowest rate %.3f Hz\rlongest interval %.3f s, step %.3f ms"},
    {"时钟频率为%.3f KHz,最小的定时频率为%.3f Hz\r最大定时间隔为%.3f ms,单步间隔为%.3f us",
     "Clock %.3f kHz, lowest rate %.3f Hz\rlongest interval %.3f ms, step %.3f us"},
    {"CTC产生的频率范围为%.3f Hz ~ %.3f KHz\r     时间间隔范围为%.3f us ~ %.3f ms",
     "CTC frequencies %.3f Hz ~ %.3f kHz\r     intervals %.3f us ~ %.3f ms"},
    {"CTC产生的频率范围为%.3f Hz ~ %.3f Hz\r     时间间隔范围为%.3f ms ~ %.3f s",
     "CTC frequencies %.3f Hz ~ %.3f Hz\r     intervals %.3f ms ~ %.3f s"},
    {"PWM可以产生的频率范围为%.3f KHz ~ %.3f MHz\r", "PWM frequencies %.3f kHz ~ %.3f MHz\r"},
    {"PWM可以产生的时间范围为%.3f us ~ %.3f ms\r", "PWM periods %.3f us ~ %.3f ms\r"},
    {"PWM可以产生的频率范围为%.3f Hz ~ %.3f KHz\r", "PWM frequencies %.3f Hz ~ %.3f kHz\r"},
    {"PWM可以产生的时间范围为%.3f ms ~ %.3f ms\r", "PWM periods %.3f ms ~ %.3f ms\r"},
    {"PWM可以产生的频率范围为%.3f Hz ~ %.3f Hz\r", "PWM frequencies %.3f Hz ~ %.3f Hz\r"},
    {"PWM可以产生的时间范围为%.3f ms ~ %.3f s\r", "PWM periods %.3f ms ~ %.3f s\r"},
    {"PWM的频率为%.3f Hz,周期为%.3f s", "PWM frequency %.3f Hz, period %.3f s"},
    {"PWM的频率为%.3f Hz,周期为%.3f ms", "PWM frequency %.3f Hz, period %.3f ms"},
    {"PWM的频率为%.3f KHz,周期为%.3f us", "PWM frequency %.3f kHz, period %.3f us"},
    {"普通模式", "Normal"},
    {"8位相位修正PWM", "PWM, phase correct, 8-bit"},
    {"9位相位修正PWM", "PWM, phase correct, 9-bit"},
    {"10位相位修正PWM", "PWM, phase correct, 10-bit"},
    {"CTC比较匹配         (TOP=OCR1A)", "CTC                 (TOP=OCR1A)"},
    {"8位快速PWM", "Fast PWM, 8-bit"},
    {"9位快速PWM", "Fast PWM, 9-bit"},
    {"10位快速PWM", "Fast PWM, 10-bit"},
    {"相位与频率修正PWM   (TOP=ICR1)", "PWM, phase and freq. correct (TOP=ICR1)"},
    {"相位与频率修正PWM   (TOP=OCR1A)", "PWM, phase and freq. correct (TOP=OCR1A)"},
    {"相位修正PWM         (TOP=ICR1)", "PWM, phase correct  (TOP=ICR1)"},
    {"相位修正PWM         (TOP=OCR1A)", "PWM, phase correct  (TOP=OCR1A)"},
    {"CTC比较匹配         (TOP=ICR1)", "CTC                 (TOP=ICR1)"},
    {"保留,没用", "Reserved"},
    {"快速PWM            (TOP=ICR1)", "Fast PWM            (TOP=ICR1)"},
    {"快速PWM            (TOP=OCR1A)", "Fast PWM            (TOP=OCR1A)"},
    {"无时钟,定时器不工作", "No clock (timer stopped)"},
    {"时钟由T1引脚输入,下降沿触发", "External clock on T1, falling edge"},
    {"时钟由T1引脚输入,上升沿触发", "External clock on T1, rising edge"},
    {"定时器停止工作", "Timer stopped"},
    {"A被用来作TOP值了\r", "A serves as TOP\r"},
    {"不是工作于PWM模式", "Not a PWM mode"},
    {"本模式保留,不做使用", "Reserved mode, not for use"},
    {"未选择工作模式", "No mode chosen"},
    {"不与%s连接", "%s disconnected"},
    {"匹配时%s=0,TOP时%s=1", "Clear %s on match, set %s at TOP"},
    {"匹配时%s=1,TOP时%s=0", "Set %s on match, clear %s at TOP"},
    {"升序匹配时%s=0,降序匹配时%s=1", "Counting up: clear %s, down: set %s"},
    {"升序匹配时%s=1,降序匹配时%s=0", "Counting up: set %s, down: clear %s"},
    {"匹配时%s取反", "Toggle %s on compare match"},
    {"匹配时%s清0", "Clear %s on compare match"},
    {"匹配时%s置1", "Set %s on compare match"},
    {"匹配时取反(无论升序还是降序)", "Toggle OC1A on compare match (up and down)"},
    {"FOC1A(不产生匹配中断)", "FOC1A (no interrupt)"},
    {"FOC1B(不产生匹配中断)", "FOC1B (no interrupt)"},
    {"ICNC1(ICP1引脚输入捕捉噪声抑制使能)[TCCR1B]", "ICNC1 (capture noise canceler)[TCCR1B]"},
    {"ICES1(ICP1引脚上升沿触发输入捕捉)[TCCR1B]", "ICES1 (capture on rising edge)[TCCR1B]"},
    {"TICIE1(捕捉中断使能)[TIMSK]", "TICIE1 (capture interrupt enable)[TIMSK]"},
    {"TOIE1(溢出中断使能)[TIMSK]", "TOIE1 (overflow interrupt enable)[TIMSK]"},
    {"OCIE1A(匹配A中断使能)[TIMSK]", "OCIE1A (compare A interrupt enable)[TIMSK]"},
    {"OCIE1B(匹配B中断使能)[TIMSK]", "OCIE1B (compare B interrupt enable)[TIMSK]"},
    {"\r由T1引脚输入的频率决定", "\rSet by the clock on the T1 pin"},
    {"\r0 HZ,定时器没工作", "\r0 Hz, the timer is stopped"},
    {"定时器的频率不确定", "The timer's frequency is unknown"},
    {"定时器的频率不确定,因此无法计算", "The timer's frequency is unknown: nothing to compute"},
    {"产生的最接近%s为%.3f %s,误差为%.3f%%", "Nearest %s %.3f %s, error %.3f%%"},
    {"时间", "time"},
    {"频率", "frequency"},
    {"%c没输出,周期为%.3f s\r", "%c no output, period %.3f s\r"},
    {"%c没输出,周期为%.3f ms\r", "%c no output, period %.3f ms\r"},
    {"%c没输出,周期为%.3f us\r", "%c no output, period %.3f us\r"},
    {"%c的计数范围为0,无法计算占空比\r", "%c counts over a range of 0: no duty cycle\r"},
    {"%c占空比:%.3f%%,周期:%.3f s,高:%.3f ms\r", "%c duty %.3f%%, period %.3f s, high %.3f ms\r"},
    {"%c占空比:%.3f%%,周期:%.3f ms,高:%.3f us\r", "%c duty %.3f%%, period %.3f ms, high %.3f us\r"},
    {"%c占空比:%.3f%%,周期:%.3f us,高:%.3f us\r", "%c duty %.3f%%, period %.3f us, high %.3f us\r"},
    {"%c信号的相移角为0.0度\r", "%c phase shift 0.0 degrees\r"},
    {"%c信号的相移角为%.3f度\r", "%c phase shift %.3f degrees\r"},
};

}  // namespace megainit
