// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Pairs the Chinese texts of the SPI page and its generated C with their English. In the generated
// functions the statements are equal in both halves and only the comments differ, so a change to a
// statement belongs in both. The format texts must keep their argument types too: the init text
// takes a name and two register values, the kHz line a floating-point number and the Hz line an
// int. The Chinese half is what the sources quote, so a new wording there has to be repeated in
// the source that uses it.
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
    {"SPI时钟频率为%.1f KHz", "SPI clock %.1f kHz"},
    {"SPI时钟频率为%d Hz", "SPI clock %d Hz"},
    {"SPIE(允许传输完数据后产生中断)", "SPIE (interrupt when a transfer completes)"},
    {"SPE(SPI使能,允许SPI工作)", "SPE (SPI enable)"},
    {"先发数据高位", "MSB first"},
    {"先发数据低位", "LSB first"},
    {"从机模式", "Slave"},
    {"主机模式", "Master"},
    {"↑输入,↓输出,空闲SCK=0", "Sample ↑, setup ↓, SCK idle low"},
    {"↑输出,↓输入,空闲SCK=0", "Setup ↑, sample ↓, SCK idle low"},
    {"↑输出,↓输入,空闲SCK=1", "Setup ↑, sample ↓, SCK idle high"},
    {"↑输入,↓输出,空闲SCK=1", "Sample ↑, setup ↓, SCK idle high"},
    {"SPI2X(SPI时钟加倍)", "SPI2X (double SPI speed)"},
    {"SPI时钟频率", "SPI clock"},
    {"请选择...", "Choose..."},
};

}  // namespace megainit
