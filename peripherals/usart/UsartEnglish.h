// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Callers pass the Chinese text itself to the translator, so a change to a first string must be
// made in the matching call too. Both strings of a pair need the same conversions in the same
// order, because one argument list serves either language: the init text takes a %s and then five
// %02X. A doubled %% prints one percent sign. Some entries are only pieces of a line, which is why
// "nearest baud rate " ends in a space: with 16 MHz, divisor 16 and 9600 wanted, the pieces join
// as "nearest baud rate 9.615 kbit/s, error 0.16%".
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
    {"可产生的波特率范围为%d bit~ %.3f Kbit\r最接近的波特率为",
     "Baud rates %d bit~ %.3f Kbit\rnearest baud rate "},
    {",误差为%.2f%%", ", error %.2f%%"},
    {"你没有使用校验位", "No parity bit"},
    {"该位保留,请选其它", "Reserved: choose another"},
    {"偶校验是把要发送的每一位都异或得到的结果", "Even parity: the XOR of all data bits"},
    {"奇校验是把要发送的每一位都异或后取反得到的结果",
     "Odd parity: the inverted XOR of all data bits"},
    {"U2X(波特率加倍)[UCSRA]", "U2X (double speed)[UCSRA]"},
    {"RXCIE(接收结束中断使能)[UCSRB]", "RXCIE (RX complete interrupt enable)[UCSRB]"},
    {"TXCIE(发送结束中断使能)[UCSRB]", "TXCIE (TX complete interrupt enable)[UCSRB]"},
    {"UDRIE(数据寄存器为空时产生中断)[UCSRB]",
     "UDRIE (data register empty interrupt enable)[UCSRB]"},
    {"RXEN(允许接收)[UCSRB]", "RXEN (receiver enable)[UCSRB]"},
    {"TXEN(允许发送)[UCSRB]", "TXEN (transmitter enable)[UCSRB]"},
    {"MPCM(多机通信模式)[UCSRA]", "MPCM (multi-processor mode)[UCSRA]"},
    {"异步工作模式", "Asynchronous"},
    {"同步工作模式", "Synchronous"},
    {"禁止", "Disabled"},
    {"保留", "Reserved"},
    {"偶较验", "Even"},
    {"奇较验", "Odd"},
    {"接收器忽略这一位的设置", "The receiver ignores this setting"},
    {"5位", "5-bit"},
    {"6位", "6-bit"},
    {"7位", "7-bit"},
    {"8位", "8-bit"},
    {"9位", "9-bit"},
    {"根据发送的需要选择发送数据的长度", "Choose the frame's data bits"},
    {"XCK↑发, XCK↓收", "TX XCK↑, RX XCK↓"},
    {"XCK↓发, XCK↑收", "TX XCK↓, RX XCK↑"},
    {"这里可以设置输出数据的改变与输入数据采样",
     "When output data change and input data are sampled"},
    {"工作于异步模式", "Asynchronous mode"},
    {"如果是作为从机,同步频率不应大于%.3f K",
     "As a slave, the synchronous clock should not exceed %.3f K"},
};

}  // namespace megainit
