// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Pairs the Chinese texts of the external interrupt page and its generated C with their English.
// The sources quote the Chinese half, so a changed wording must be changed there too. Both halves
// of the init text take a name and three register values in one order, and the two edge texts
// serve the INT0, INT1 and INT2 lists alike.
inline constexpr TextPair kExtIntEnglish[] = {
    {"//外中断初始化\r\nvoid %s(void)\r\n{\r\n MCUCR |= 0x%02X;\r\n MCUCSR|= 0x%02X;\r\n"
     " GICR  |= 0x%02X;\r\n}\r\n\r\n\r\n",
     "//External interrupt initialisation\r\nvoid %s(void)\r\n{\r\n MCUCR |= 0x%02X;\r\n MCUCSR|= "
     "0x%02X;\r\n"
     " GICR  |= 0x%02X;\r\n}\r\n\r\n\r\n"},
    {"外中断0服务程序", "External interrupt 0 service routine"},
    {" //外中断0\r\n", " //external interrupt 0\r\n"},
    {"外中断1服务程序", "External interrupt 1 service routine"},
    {" //外中断1\r\n", " //external interrupt 1\r\n"},
    {"外中断2服务程序", "External interrupt 2 service routine"},
    {" //外中断2\r\n", " //external interrupt 2\r\n"},
    {"不使用中断", "No interrupt"},
    {"低电平时触发中断", "Low level"},
    {"电平变化时触发中断", "Any logical change"},
    {"下降沿触发中断", "Falling edge"},
    {"上升沿触发中断", "Rising edge"},
};

}  // namespace megainit
