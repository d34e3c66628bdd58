// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Each first member repeats, character for character, a text that WatchdogCode.cpp or
// WatchdogPage.cpp passes to Tr; only the joined string counts, so the literals may be split at
// different places. In the entries that hold generated C, just the comments differ between the
// languages: the statements must stay identical, or the chosen language would change what the
// generated program does. The %s and %02X placeholders have to survive translation with the same
// type and order, because Format runs on the text Tr returns. The prescaler entries are list
// items, padded so that the time-outs line up in a column.
inline constexpr TextPair kWatchdogEnglish[] = {
    {"//功能:E2PROM单字节读函数\r\nuchar e2prom_read(uint addr)  \r\n{\r\n"
     " while(EECR & (1<<EEWE));\r\n EEAR = addr;\r\n EECR|=BIT(EERE);\r\n return EEDR;\r\n}\r\n",
     "//Reads one EEPROM byte\r\nuchar e2prom_read(uint addr)  \r\n{\r\n"
     " while(EECR & (1<<EEWE));\r\n EEAR = addr;\r\n EECR|=BIT(EERE);\r\n return EEDR;\r\n}\r\n"},
    {"//功能:单字节写函数\r\nvoid e2prom_write(uint addr,uchar wData)\r\n{\r\n uchar sreg;\r\n"
     " while(EECR & BIT(EEWE));\r\n EEAR=addr;\r\n EEDR=wData;\r\n sreg=SREG;\r\n"
     " CLI();//置EEMWE后须在4个周期内置EEWE,其间不能被中断\r\n EECR|=BIT(EEMWE);\r\n"
     " EECR|=BIT(EEWE);\r\n SREG=sreg;\r\n}\r\n",
     "//Writes one EEPROM byte\r\nvoid e2prom_write(uint addr,uchar wData)\r\n{\r\n uchar sreg;\r\n"
     " while(EECR & BIT(EEWE));\r\n EEAR=addr;\r\n EEDR=wData;\r\n sreg=SREG;\r\n"
     " CLI();//EEWE must follow EEMWE within 4 cycles, uninterrupted\r\n EECR|=BIT(EEMWE);\r\n"
     " EECR|=BIT(EEWE);\r\n SREG=sreg;\r\n}\r\n"},
    {"//功能:E2PROM多字节读函数\r\nvoid e2prom_reads(uint addr, uchar *ptr, uint size)\r\n{\r\n"
     " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  ptr[i]=e2prom_read(addr+i);\r\n }\r\n}\r\n",
     "//Reads several EEPROM bytes\r\nvoid e2prom_reads(uint addr, uchar *ptr, uint size)\r\n{\r\n"
     " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  ptr[i]=e2prom_read(addr+i);\r\n }\r\n}\r\n"},
    {"//功能:E2PROM多字节写函数\r\nvoid e2prom_writes(uint addr, uchar *ptr, uint size)\r\n{\r\n"
     " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  e2prom_write(addr+i,ptr[i]);\r\n }\r\n}\r\n",
     "//Writes several EEPROM bytes\r\nvoid e2prom_writes(uint addr, uchar *ptr, uint "
     "size)\r\n{\r\n"
     " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  e2prom_write(addr+i,ptr[i]);\r\n }\r\n}\r\n"},
    {"//看门狗初始化\r\nvoid %s(void)\r\n{\r\n WDR();//喂狗 \r\n",
     "//Watchdog initialisation\r\nvoid %s(void)\r\n{\r\n WDR();//reset the watchdog \r\n"},
    {" WDTCR = 0x18;//M8须先同时置WDCE与WDE,4个周期内再写WDP\r\n",
     " WDTCR = 0x18;//ATmega8: WDCE and WDE together first, WDP within 4 cycles\r\n"},
    {" WDTCR = 0x%02X;//使能看门狗\r\n}\r\n", " WDTCR = 0x%02X;//enable the watchdog\r\n}\r\n"},
    {"E2PROM准备好中断函数", "EEPROM ready interrupt service routine"},
    {" //EECR&=~BIT(EERIE);//关掉中断使能,需要时再开\r\n",
     " //EECR&=~BIT(EERIE);//disable the interrupt until it is needed again\r\n"},
    {"启用看门狗", "Enable the watchdog"},
    {"16K    溢出时间16.3ms", "16K    time-out 16.3ms"},
    {"32K    溢出时间32.5ms", "32K    time-out 32.5ms"},
    {"64K    溢出时间65ms", "64K    time-out 65ms"},
    {"128K   溢出时间130ms", "128K   time-out 130ms"},
    {"256K   溢出时间260ms", "256K   time-out 260ms"},
    {"512K   溢出时间520ms", "512K   time-out 520ms"},
    {"1024K  溢出时间1.04s", "1024K  time-out 1.04s"},
    {"2048K  溢出时间2.08s", "2048K  time-out 2.08s"},
    {"准备好中断(即EEWE为0即产生中断)", "EEPROM ready interrupt (while EEWE is 0)"},
    {"生成单字节读函数 e2prom_read", "Single-byte read e2prom_read"},
    {"生成单字节写函数 e2prom_write", "Single-byte write e2prom_write"},
    {"生成多字节读函数 e2prom_reads", "Multi-byte read e2prom_reads"},
    {"生成多字节写函数 e2prom_writes", "Multi-byte write e2prom_writes"},
};

}  // namespace megainit
