// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kSpiEnglish[] = {
    {"void %s(void)\r\n{\r\n //spi初始化\r\n SPCR = 0x%02X;\r\n SPSR = 0x%02X;\r\n}\r\n",
     "void %s(void)\r\n{\r\n //SPI initialisation\r\n SPCR = 0x%02X;\r\n SPSR = 0x%02X;\r\n}\r\n"},
    {" //一个字节发送或接收完成中断\r\n", " //a byte sent or received\r\n"},
    {"//功能:使用SPI发送一个字节\r\nvoid spi_write(uchar sData)\r\n{\r\n SPDR = sData;\r\n"
     " while(!(SPSR & BIT(SPIF)));\r\n //sData=SPDR;//读从机发回来的数据\r\n}\r\n",
     "//Sends one byte over SPI\r\nvoid spi_write(uchar sData)\r\n{\r\n SPDR = sData;\r\n"
     " while(!(SPSR & BIT(SPIF)));\r\n //sData=SPDR;//the byte the slave sent back\r\n}\r\n"},
    {"//功能:使用SPI接收一个字节\r\nuchar spi_read(void)\r\n{\r\n SPDR = 0x00;\r\n"
     " while(!(SPSR & BIT(SPIF)));\r\n return SPDR;\r\n}\r\n",
     "//Receives one byte over SPI\r\nuchar spi_read(void)\r\n{\r\n SPDR = 0x00;\r\n"
     " while(!(SPSR & BIT(SPIF)));\r\n return SPDR;\r\n}\r\n"},
    {"//SPI函数\r\nvoid spi_write(uchar sData);\r\nuchar spi_read(void);\r\n",
     "//SPI functions\r\nvoid spi_write(uchar sData);\r\nuchar spi_read(void);\r\n"},
};

}  // namespace megainit
