// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Holds the two port_init templates, each in Chinese and English. The first takes the function
// name and six values for ports B to D, the second the name and eight values with port A in front.
// The C statements are equal in both languages, so a change to one half, or to the order of its
// placeholders, must be made in the other half and in GeneratePortCode as well.
inline constexpr TextPair kPortEnglish[] = {
    {"//端口初始化\r\nvoid %s(void)\r\n{\r\n PORTB = 0x%02X;\r\n DDRB  = 0x%02X;\r\n"
     " PORTC = 0x%02X;\r\n DDRC  = 0x%02X;\r\n PORTD = 0x%02X;\r\n DDRD  = 0x%02X;\r\n"
     "}\r\n\r\n\r\n",
     "//Port initialisation\r\nvoid %s(void)\r\n{\r\n PORTB = 0x%02X;\r\n DDRB  = 0x%02X;\r\n"
     " PORTC = 0x%02X;\r\n DDRC  = 0x%02X;\r\n PORTD = 0x%02X;\r\n DDRD  = 0x%02X;\r\n"
     "}\r\n\r\n\r\n"},
    {"//端口初始化\r\nvoid %s(void)\r\n{\r\n PORTA = 0x%02X;\r\n DDRA  = 0x%02X;\r\n"
     " PORTB = 0x%02X;\r\n DDRB  = 0x%02X;\r\n PORTC = 0x%02X;\r\n DDRC  = 0x%02X;\r\n"
     " PORTD = 0x%02X;\r\n DDRD  = 0x%02X;\r\n}\r\n\r\n\r\n",
     "//Port initialisation\r\nvoid %s(void)\r\n{\r\n PORTA = 0x%02X;\r\n DDRA  = 0x%02X;\r\n"
     " PORTB = 0x%02X;\r\n DDRB  = 0x%02X;\r\n PORTC = 0x%02X;\r\n DDRC  = 0x%02X;\r\n"
     " PORTD = 0x%02X;\r\n DDRD  = 0x%02X;\r\n}\r\n\r\n\r\n"},
};

}  // namespace megainit
