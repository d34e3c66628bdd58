// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Pairs each Chinese text of the 8-bit timer pages with its English form; Tr is called with the
// Chinese literal, so a key must repeat that literal character for character. Two keys differ only
// by the space after PWM and have different translations. Where a text goes through Format, both
// sides take the same arguments, so their placeholders must agree in kind and order: the
// nearest-time texts take the achieved value, then the error, and %% prints one percent sign. \r
// breaks lines inside a label. The text ending in \r\n goes into the generated overflow stub,
// where its leading // must stay in both languages to keep it a C comment.
inline constexpr TextPair kTimer8English[] = {
    {"\rPWM 不工作", "\rPWM off"},
    {"\rPWM不工作", "\rPWM not in use"},
    {"PWM没工作", "PWM not in use"},
    {"定时器停止", "Timer stopped"},
    {"定时器工作于PWM模式", "The timer runs in a PWM mode"},
    {"不能确定", "Unknown"},
    {"没有配置OC0输出允许,即没有PWM输出", "The OC output is not enabled: no PWM output"},
    {"PWM 频率不确定", "PWM frequency unknown"},
    {"时钟频率过低,无法计算CTC频率范围", "Clock too low to compute the CTC range"},
    {" //此模式下勿改写%s,否则会改变周期\r\n",
     " //do not write %s in this mode: it would change the period\r\n"},
    {"%.3f kHz,最小定时频率%.3f Hz\r\r最大定时间隔为%.3f us,单步间隔%.3f us",
     "%.3f kHz, lowest rate %.3f Hz\r\rlongest interval %.3f us, step %.3f us"},
    {"%.3f kHz,最小定时频率%.3f Hz\r\r最大定时间隔为%.3f ms,单步间隔%.3f us",
     "%.3f kHz, lowest rate %.3f Hz\r\rlongest interval %.3f ms, step %.3f us"},
    {"      OCR%c取0xFF,每次溢出时OC%c取反,产生\r周期为%.3f us\r频率为%.3f KHz\r"
     "占空比为50%%的方波",
     "      OCR%c = 0xFF: OC%c toggles at every overflow,\ra square wave of period %.3f "
     "us\rfrequency %.3f kHz\r"
     "duty cycle 50%%"},
    {"溢出中断把TCNT%c重装为0xFF,计数器不经过任何比较值,\rOC%c不会取反,不产生方波",
     "The overflow interrupt reloads TCNT%c with 0xFF: the counter meets no compare value,\rOC%c "
     "never toggles, no square wave"},
    {"当模拟匹配不与OCR2匹配冲突,即不可能产生OCR0匹配时\r将产生的占空比为50%的方波---"
     "在溢出中断中不断使FOC2置1,\r周期为下面最接近时间的2倍---但当定时很小时,由于置FOC2\r"
     "频率为下面最接近频率的1/2倍-也需时间,可能会存在误差",
     "Where the forced match never meets a real compare match,\rthis makes a square wave (duty "
     "50%)---"
     "setting FOC2 in every overflow interrupt:\rthe period is twice the nearest time below---but "
     "for short times setting FOC2\r"
     "the frequency half the nearest frequency below-takes time too, and adds error"},
    {"\rPWM 的频率为\r%.3f KHz", "\rPWM frequency\r%.3f kHz"},
    {"\rPWM 的频率为\r%.3f Hz", "\rPWM frequency\r%.3f Hz"},
    {"%.2f%%,高电平时间%.2f us,周期%.2f us", "%.2f%%, high time %.2f us, period %.2f us"},
    {"产生的最接近时间为%.3f us,误差%.3f%%", "Nearest time %.3f us, error %.3f%%"},
    {"产生的最接近时间为%.3f ms,误差%.3f%%", "Nearest time %.3f ms, error %.3f%%"},
    {"产生的最接近频率为%.3f Hz,误差%.3f%%", "Nearest frequency %.3f Hz, error %.3f%%"},
    {"产生的最接近频率为%.3f KHz,误差%.3f%%", "Nearest frequency %.3f kHz, error %.3f%%"},
    {"产生的最接近频率为%.3f MHz,误差%.3f%%", "Nearest frequency %.3f MHz, error %.3f%%"},
    {"普通", "Normal"},
    {"相位修正的PWM", "Phase correct PWM"},
    {"比较匹配(CTC)", "CTC (clear on compare match)"},
    {"快速PWM", "Fast PWM"},
};

}  // namespace megainit
