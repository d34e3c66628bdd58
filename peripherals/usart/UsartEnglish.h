// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kUsartEnglish[] = {
    {"//串口通信初始化\r\nvoid %s(void)\r\n{\r\n UCSRB = 0x00;//禁止中断\r\n"
     " UCSRA = 0x%02X;\r\n UCSRC = BIT(URSEL) | 0x%02X;\r\n UBRRL = 0x%02X;\r\n"
     " UBRRH = 0x%02X;\r\n UCSRB = 0x%02X;\r\n}\r\n",
     "//USART initialisation\r\nvoid %s(void)\r\n{\r\n UCSRB = 0x00;//disable interrupts\r\n"
     " UCSRA = 0x%02X;\r\n UCSRC = BIT(URSEL) | 0x%02X;\r\n UBRRL = 0x%02X;\r\n"
     " UBRRH = 0x%02X;\r\n UCSRB = 0x%02X;\r\n}\r\n"},
    {"串行接收结束中断服务程序", "USART receive complete interrupt service routine"},
    {"数据寄存器为空中断服务程序", "USART data register empty interrupt service routine"},
    {"串行发送结束中断服务程序", "USART transmit complete interrupt service routine"},
};

}  // namespace megainit
