// The English comments and headings of the source's frame (core/Texts.h).
#pragma once

#include "core/Texts.h"

namespace megainit {

// The first text of each pair is the Chinese one handed to the Translator, as GccInclude does, so
// a change to it there must be repeated here. Code and line ends are the same on both sides; only
// the wording of comments differs. FinishAvrGccText depends on this: it searches the finished text
// for "SEI()", "CLI()", "void main(void)", the last "}" and "uint", so an English text that
// altered or added one of these would change what the avr-gcc output becomes.
inline constexpr TextPair kCodegenEnglish[] = {
    {"/*------宏定义------*/\r\n#define uchar\tunsigned char\r\n#define uint\tunsigned int\r\n",
     "/*------Macros------*/\r\n#define uchar\tunsigned char\r\n#define uint\tunsigned int\r\n"},
    {"/*------宏定义------*/", "/*------Macros------*/"},
    {"/*------函数定义------*/\r\n", "/*------Function prototypes------*/\r\n"},
    {"void init_devices(void)\r\n{\r\n CLI(); //禁止所有中断\r\n MCUCR  = 0x00;\r\n"
     " MCUCSR = 0x80;//禁止JTAG\r\n MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效\r\n"
     " GICR   = 0x00;\r\n",
     "void init_devices(void)\r\n{\r\n CLI(); //disable all interrupts\r\n MCUCR  = 0x00;\r\n"
     " MCUCSR = 0x80;//disable JTAG\r\n"
     " MCUCSR = 0x80;//JTD takes effect only when written twice within 4 cycles\r\n"
     " GICR   = 0x00;\r\n"},
    {" SEI();//开全局中断\r\n}\r\n", " SEI();//enable global interrupts\r\n}\r\n"},
    {" SEI();//开全局中断\r\n", " SEI();//enable global interrupts\r\n"},
    {"//主函数\r\nvoid main(void)\r\n{\r\n init_devices();\r\n //在这继续添加你的代码\r\n"
     " while(1)\r\n {\r\n  NOP();\r\n }\r\n}\r\n\r\n\r\n",
     "//Main function\r\nvoid main(void)\r\n{\r\n init_devices();\r\n //add your code here\r\n"
     " while(1)\r\n {\r\n  NOP();\r\n }\r\n}\r\n\r\n\r\n"},
    {"//包含所需头文件\r\n", "//Include the required headers\r\n"},
    {"//新版avr-libc须有此定义才能使用SIGNAL与SIG_中断名\r\n",
     "//newer avr-libc needs this definition for SIGNAL and the SIG_ vector names\r\n"},
    {"//以下代码所在的标记已不再生成(其中断或函数已不再使用),原样保留于此,请自行移入:\r\n",
     "//The markers of the code below are no longer generated (its interrupt or function is no "
     "longer used); it is kept here as it was, move it yourself:\r\n"},
};

}  // namespace megainit
