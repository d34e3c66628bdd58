// The English texts of this folder (core/Texts.h): {Chinese, English}. A long text is
// written once, here, and the code uses it by its name.
#pragma once

#include "core/Texts.h"

namespace megainit {

// The body GenerateTwiCode puts into twi_isr when TWIE is set. The mask 0xf8 drops the low bits of
// TWSR, where twi_init puts the prescaler: with prescaler 3 a sent START reads as 0x0b and matches
// case 0x08 only after masking. The cases are empty places for the user's own handling. The
// hardware does not clear TWINT when the handler runs, so each path has to start the next bus
// action or clear the flag itself; otherwise the bus stays held and the interrupt fires again.
// That is what the commented-out last line is for.
inline constexpr const char* kTwiIsrBody =
    " switch(TWSR & 0xf8)\r\n"
    " {\r\n"
    "/*\r\n"
    "******下面是主机起动并仲裁返回的状态码******\r\n"
    "*/\r\n"
    "  case 0x08://START已发送\r\n"
    "  break;\r\n"
    "  case 0x10://RESTART已发送\r\n"
    "  break;\r\n"
    "/*\r\n"
    "******下面是主机发送返回的状态码******\r\n"
    "*/\r\n"
    "  case 0x18://SLA+W已发送,并收到ACK\r\n"
    "  break;\r\n"
    "  case 0x20://SLA+W已发送,并收到NOT ACK\r\n"
    "  break;\r\n"
    "  case 0x28://数据已发送,并收到ACK\r\n"
    "  break;\r\n"
    "  case 0x30://数据已发送,并收到NOT ACK\r\n"
    "  break;\r\n"
    "/*\r\n"
    "******下面是主机接收返回的状态码******\r\n"
    "*/\r\n"
    "  case 0x40://SLA+R已发送,并收到ACK\r\n"
    "  break;\r\n"
    "  case 0x48://SLA+R已发送,并收到NOT ACK\r\n"
    "  break;\r\n"
    "  case 0x50://数据已接收,并返回ACK\r\n"
    "  break;\r\n"
    "  case 0x58:////数据已接收,并返回NOT ACK\r\n"
    "  break;\r\n"
    "/*\r\n"
    "******下面是主机发送或接收返回的仲裁失败状态码******\r\n"
    "*/\r\n"
    "  case 0x38://SLA+W发送或SLA+R发送或仲裁失败\r\n"
    "  break;\r\n"
    "/*\r\n"
    "******下面是从机接收返回的状态码******\r\n"
    "*/\r\n"
    "  case 0x60://从机识别出自已的SLA+W命令,并返回了ACK\r\n"
    "  break;\r\n"
    "  case 0x68://SLA+R/W 作为主机的仲裁失败由于从机识别出自已的SLA+W命令,并返回了NOT ACK\r\n"
    "  break;\r\n"
    "  case 0x70://从机收到广播地址,并返回了ACK\r\n"
    "  break;\r\n"
    "  case 0x78://SLA+R/W 作为主机的仲裁失败由于从机收到广播地址,并返回了NOT ACK\r\n"
    "  break;\r\n"
    "  case 0x80://已经接收了主机以SLA+W寻址后发来的数据,并返回了ACK\r\n"
    "  break;\r\n"
    "  case 0x88://已经接收了主机以SLA+W寻址后发来的数据,并返回了NOT ACK\r\n"
    "  break;\r\n"
    "  case 0x90://已经接收了主机以广播方式寻址后发来的数据,并返回了ACK\r\n"
    "  break;\r\n"
    "  case 0x98://已经接收了主机以广播方式寻址后发来的数据,并返回了NOT ACK\r\n"
    "  break;\r\n"
    "  case 0xa0://从机接收到STOP命令或Restart命令\r\n"
    "  break;\r\n"
    "/*\r\n"
    "******下面是从机发送返回的状态码******\r\n"
    "*/\r\n"
    "  case 0xa8://从机识别出自已的SLA+R命令,并返回了ACK\r\n"
    "  break;\r\n"
    "  case 0xb0://SLA+R/W 作为主机的仲裁失败由于从机识别出自已的SLA+R命令,并返回了NOT ACK\r\n"
    "  break;\r\n"
    "  case 0xb8://从机已向主机发送数据且收到ACK\r\n"
    "  break;\r\n"
    "  case 0xc0://从机已向主机发送数据且收到NOT ACK\r\n"
    "  break;\r\n"
    "  case 0xc8://从机已向主机发送数据且收到ACK(TWAE=0)\r\n"
    "  break;\r\n"
    "  default:\r\n"
    "  break;\r\n"
    "  }\r\n"
    "  //TWCR|=BIT(TWINT);//如果上面没有清0,这句千万不能少,要去掉注释\r\n";

// The bus functions the TWI page offers, each with its comment.
inline constexpr const char* kTwiInterruptStart =
    "//仲裁成为主机,发送START信号\r\n"
    "void twi_start(void)\r\n"
    "{\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n"
    "}\r\n";

// TWDR is loaded before TWCR because writing 1 to TWINT clears the flag and starts the transfer.
// The address is the one twi_init wrote to TWAR. Bit 0 is the general call enable in TWAR but the
// direction in the address byte, so it is masked off for a write: 0x41 in TWAR is sent as 0x40.
// The outcome reaches twi_isr as 0x18 (ACK) or 0x20 (NOT ACK), or as 0x38 when arbitration is
// lost.
inline constexpr const char* kTwiInterruptToWrite =
    "//发出从机地址与写命令,即SLA+W,进入MT模式\r\n"
    "void twi_to_write(void)\r\n"
    "{\r\n"
    " TWDR=TWAR & 0xfe;\r\n"
    " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
    "}\r\n";

// Differs from twi_to_write in the direction bit: OR with 0x01 makes it a read whatever the
// general call bit in TWAR is, so 0x40 and 0x41 are both sent as 0x41. The function returns at
// once, and twi_isr sees 0x40 or 0x48. No data has arrived at that point; twi_receive starts the
// first byte.
inline constexpr const char* kTwiInterruptToRead =
    "//发出从机地址与读命令,即SLA+R,进入MR模式\r\n"
    "void twi_to_read(void)\r\n"
    "{\r\n"
    " TWDR=TWAR | 0x01;\r\n"
    " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
    "}\r\n";

// Plain |= is enough here because twi_to_write has already cleared TWSTA; called straight after
// twi_start, it would carry the bit along and request a repeated START. The |= also keeps the TWIE
// and TWEA bits that twi_init set. Call it once the previous action has been reported, since TWDR
// accepts a write only while TWINT is set. The doubled backslash puts a single one into the
// generated comment.
inline constexpr const char* kTwiInterruptSend =
    "//向主\\从机发数据\r\n"
    "void twi_send(uchar data)\r\n"
    "{\r\n"
    " TWDR=data;\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
    "}\r\n";

// Only releases the bus for the next byte, so there is nothing to return yet. Whether the byte is
// acknowledged depends on TWEA, which |= leaves as it was: set, twi_isr sees 0x50; clear, it sees
// 0x58. The handler has to take the byte from TWDR before it clears TWINT, because clearing the
// flag lets the next transfer begin.
inline constexpr const char* kTwiInterruptReceive =
    "//接收主\\从机发来的数据\r\n"
    "void twi_receive(void)\r\n"
    "{\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
    " //在中断服务程序里读取TWDR的值即可\r\n"
    "}\r\n";

// Writing 1 to TWINT makes it read 0 until the hardware has finished the action, and the loop
// waits for it to read 1 again; nothing else ends the wait. Both 0x08 (START) and 0x10 (repeated
// START) count as success, so the function also serves to change direction within a transfer.
// TWSTA is still set on return, which is why the address functions clear it. The \t puts a real
// tab into the generated comment.
inline constexpr const char* kTwiPollingStart =
    "//仲裁成为主机,发送START信号\r\n"
    "//返回值:\t1表示成功,0表示失败\r\n"
    "uchar twi_start(void)\r\n"
    "{\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n"
    " while(!(TWCR & BIT(TWINT)));\r\n"
    " if(((TWSR & 0xf8)!=0x08) && ((TWSR & 0xf8)!=0x10))\r\n"
    "  return 0;\r\n"
    " return 1;\r\n"
    "}\r\n";

// The bus action is that of the interrupt variant, followed by the wait and a test for a single
// status. Only 0x18, address sent and acknowledged, returns 1. An absent slave (0x20) and lost
// arbitration (0x38) both return 0; a caller that must tell them apart can still read TWSR, as the
// status stays there until the next action starts.
inline constexpr const char* kTwiPollingToWrite =
    "//发出从机地址与写命令,即SLA+W,进入MT模式\r\n"
    "//返回值:\t1表示成功,0表示失败\r\n"
    "uchar twi_to_write(void)\r\n"
    "{\r\n"
    " TWDR=TWAR & 0xfe;\r\n"
    " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
    " while(!(TWCR & BIT(TWINT)));\r\n"
    " if((TWSR & 0xf8)!=0x18)\r\n"
    "  return 0;\r\n"
    " return 1;\r\n"
    "}\r\n";

// Success is 0x40 here, the receiver's counterpart of 0x18, and 0x48 (no acknowledge) returns 0. A
// result of 1 means only that the slave answered its address: the data bytes are then fetched one
// at a time with twi_receive.
inline constexpr const char* kTwiPollingToRead =
    "//发出从机地址与读命令,即SLA+R,进入MR模式\r\n"
    "//返回值:\t1表示成功,0表示失败\r\n"
    "uchar twi_to_read(void)\r\n"
    "{\r\n"
    " TWDR=TWAR | 0x01;\r\n"
    " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START\r\n"
    " while(!(TWCR & BIT(TWINT)));\r\n"
    " if((TWSR & 0xf8)!=0x40)\r\n"
    "  return 0;\r\n"
    " return 1;\r\n"
    "}\r\n";

// Both 1 and 2 mean that the byte went out, so a caller testing merely for non-zero also accepts a
// byte the receiver refused; compare with 1 to require an ACK. The active tests cover the master
// transmitter alone. In slave use the statuses are 0xb8 and 0xc0, which give 0 until the user
// enables the commented-out tests.
inline constexpr const char* kTwiPollingSend =
    "//向主\\从机发数据\r\n"
    "//返回值: 0表示失败,1表示接到ACK,2表示接NOT ACK\r\n"
    "uchar twi_send(uchar data)\r\n"
    "{\r\n"
    " TWDR=data;\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
    " while(!(TWCR & BIT(TWINT)));\r\n"
    " if((TWSR & 0xf8)==0x28/* || (TWSR & 0xf8)==0xb8*/)//注释掉的为从机\r\n"
    "  return 1;\r\n"
    " else if((TWSR & 0xf8)==0x30/* || (TWSR & 0xf8)==0xc0*/)//注释掉的为从机\r\n"
    "  return 2;\r\n"
    " return 0;\r\n"
    "}\r\n";

// The byte is stored before the status is looked at, so *data is overwritten even when the result
// is 0, and the pointer must be valid on every call. ACK and NOT ACK are what this side returned,
// as chosen by TWEA: set gives 0x50 and 1, clear gives 0x58 and 2. The byte is good in both cases.
// A master normally answers its last byte with NOT ACK, so 2 is the usual end of a read and not an
// error.
inline constexpr const char* kTwiPollingReceive =
    "//接收主\\从机发来的数据\r\n"
    "//返回值: 0表示失败,1表示接到ACK,2表示接NOT ACK\r\n"
    "uchar twi_receive(uchar *data)\r\n"
    "{\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
    " while(!(TWCR & BIT(TWINT)));\r\n"
    " *data=TWDR;\r\n"
    " if((TWSR & 0xf8)==0x50/* || (TWSR & 0xf8)==0x80*/)//注释掉的为从机\r\n"
    "  return 1;\r\n"
    " else if((TWSR & 0xf8)==0x58/* || (TWSR & 0xf8)==0x88*/)//注释掉的为从机\r\n"
    "  return 2;\r\n"
    " return 0;\r\n"
    "}\r\n";

// Shared by both families, since it neither waits nor returns a status: the hardware does not set
// TWINT after a STOP, so a loop like those in the polling functions would never end here. TWSTO
// clears itself once the STOP is on the bus.
inline constexpr const char* kTwiStop =
    "//停止通信,发送STOP信号\r\n"
    "void twi_stop(void)\r\n"
    "{\r\n"
    " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);\r\n"
    "}\r\n";

// Pairs each Chinese text with its English one for Translator and TextKey. The constants above
// serve as keys; a key written out as a literal has to repeat the text used in the code character
// for character, so the two rate texts that differ by one character each need a pair. A translated
// format must keep the conversions in number, type and order: twi_init's takes one %s and then
// four %02X. In the function texts only the comments are translated, so a change to the generated
// C statements has to be made in both halves.
inline constexpr TextPair kTwiEnglish[] = {
    {kTwiIsrBody,
     " switch(TWSR & 0xf8)\r\n"
     " {\r\n"
     "/*\r\n"
     "****** master: START and arbitration ******\r\n"
     "*/\r\n"
     "  case 0x08://START sent\r\n"
     "  break;\r\n"
     "  case 0x10://repeated START sent\r\n"
     "  break;\r\n"
     "/*\r\n"
     "****** master transmitter ******\r\n"
     "*/\r\n"
     "  case 0x18://SLA+W sent, ACK received\r\n"
     "  break;\r\n"
     "  case 0x20://SLA+W sent, NOT ACK received\r\n"
     "  break;\r\n"
     "  case 0x28://data sent, ACK received\r\n"
     "  break;\r\n"
     "  case 0x30://data sent, NOT ACK received\r\n"
     "  break;\r\n"
     "/*\r\n"
     "****** master receiver ******\r\n"
     "*/\r\n"
     "  case 0x40://SLA+R sent, ACK received\r\n"
     "  break;\r\n"
     "  case 0x48://SLA+R sent, NOT ACK received\r\n"
     "  break;\r\n"
     "  case 0x50://data received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0x58:////data received, NOT ACK returned\r\n"
     "  break;\r\n"
     "/*\r\n"
     "****** master: arbitration lost ******\r\n"
     "*/\r\n"
     "  case 0x38://arbitration lost in SLA+W, SLA+R or data\r\n"
     "  break;\r\n"
     "/*\r\n"
     "****** slave receiver ******\r\n"
     "*/\r\n"
     "  case 0x60://own SLA+W received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0x68://arbitration lost in SLA+R/W as master; own SLA+W received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0x70://general call address received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0x78://arbitration lost in SLA+R/W as master; general call address received, ACK "
     "returned\r\n"
     "  break;\r\n"
     "  case 0x80://addressed with own SLA+W; data received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0x88://addressed with own SLA+W; data received, NOT ACK returned\r\n"
     "  break;\r\n"
     "  case 0x90://addressed with general call; data received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0x98://addressed with general call; data received, NOT ACK returned\r\n"
     "  break;\r\n"
     "  case 0xa0://STOP or repeated START received while addressed as slave\r\n"
     "  break;\r\n"
     "/*\r\n"
     "****** slave transmitter ******\r\n"
     "*/\r\n"
     "  case 0xa8://own SLA+R received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0xb0://arbitration lost in SLA+R/W as master; own SLA+R received, ACK returned\r\n"
     "  break;\r\n"
     "  case 0xb8://data sent, ACK received\r\n"
     "  break;\r\n"
     "  case 0xc0://data sent, NOT ACK received\r\n"
     "  break;\r\n"
     "  case 0xc8://last data byte sent (TWEA = 0), ACK received\r\n"
     "  break;\r\n"
     "  default:\r\n"
     "  break;\r\n"
     "  }\r\n"
     "  //TWCR|=BIT(TWINT);//never leave this out where the cases above do not clear TWINT: remove "
     "the comment marks\r\n"},
    {kTwiStop,
     "//Ends the transfer: sends STOP\r\n"
     "void twi_stop(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);\r\n"
     "}\r\n"},
    {kTwiInterruptStart,
     "//Becomes the master: sends START\r\n"
     "void twi_start(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n"
     "}\r\n"},
    {kTwiInterruptToWrite,
     "//Sends the slave address with write (SLA+W): master transmitter mode\r\n"
     "void twi_to_write(void)\r\n"
     "{\r\n"
     " TWDR=TWAR & 0xfe;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//TWSTA must be cleared, or another START is "
     "sent\r\n"
     "}\r\n"},
    {kTwiInterruptToRead,
     "//Sends the slave address with read (SLA+R): master receiver mode\r\n"
     "void twi_to_read(void)\r\n"
     "{\r\n"
     " TWDR=TWAR | 0x01;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//TWSTA must be cleared, or another START is "
     "sent\r\n"
     "}\r\n"},
    {kTwiInterruptSend,
     "//Sends data to the master or slave\r\n"
     "void twi_send(uchar data)\r\n"
     "{\r\n"
     " TWDR=data;\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     "}\r\n"},
    {kTwiInterruptReceive,
     "//Receives data from the master or slave\r\n"
     "void twi_receive(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     " //read TWDR in the interrupt service routine\r\n"
     "}\r\n"},
    {kTwiPollingStart,
     "//Becomes the master: sends START\r\n"
     "//Returns:\t1 on success, 0 on failure\r\n"
     "uchar twi_start(void)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if(((TWSR & 0xf8)!=0x08) && ((TWSR & 0xf8)!=0x10))\r\n"
     "  return 0;\r\n"
     " return 1;\r\n"
     "}\r\n"},
    {kTwiPollingToWrite,
     "//Sends the slave address with write (SLA+W): master transmitter mode\r\n"
     "//Returns:\t1 on success, 0 on failure\r\n"
     "uchar twi_to_write(void)\r\n"
     "{\r\n"
     " TWDR=TWAR & 0xfe;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//TWSTA must be cleared, or another START is "
     "sent\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if((TWSR & 0xf8)!=0x18)\r\n"
     "  return 0;\r\n"
     " return 1;\r\n"
     "}\r\n"},
    {kTwiPollingToRead,
     "//Sends the slave address with read (SLA+R): master receiver mode\r\n"
     "//Returns:\t1 on success, 0 on failure\r\n"
     "uchar twi_to_read(void)\r\n"
     "{\r\n"
     " TWDR=TWAR | 0x01;\r\n"
     " TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//TWSTA must be cleared, or another START is "
     "sent\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if((TWSR & 0xf8)!=0x40)\r\n"
     "  return 0;\r\n"
     " return 1;\r\n"
     "}\r\n"},
    {kTwiPollingSend,
     "//Sends data to the master or slave\r\n"
     "//Returns: 0 on failure, 1 for ACK, 2 for NOT ACK\r\n"
     "uchar twi_send(uchar data)\r\n"
     "{\r\n"
     " TWDR=data;\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " if((TWSR & 0xf8)==0x28/* || (TWSR & 0xf8)==0xb8*/)//the commented-out test is the "
     "slave's\r\n"
     "  return 1;\r\n"
     " else if((TWSR & 0xf8)==0x30/* || (TWSR & 0xf8)==0xc0*/)//the commented-out test is the "
     "slave's\r\n"
     "  return 2;\r\n"
     " return 0;\r\n"
     "}\r\n"},
    {kTwiPollingReceive,
     "//Receives data from the master or slave\r\n"
     "//Returns: 0 on failure, 1 for ACK, 2 for NOT ACK\r\n"
     "uchar twi_receive(uchar *data)\r\n"
     "{\r\n"
     " TWCR|=BIT(TWINT)|BIT(TWEN);\r\n"
     " while(!(TWCR & BIT(TWINT)));\r\n"
     " *data=TWDR;\r\n"
     " if((TWSR & 0xf8)==0x50/* || (TWSR & 0xf8)==0x80*/)//the commented-out test is the "
     "slave's\r\n"
     "  return 1;\r\n"
     " else if((TWSR & 0xf8)==0x58/* || (TWSR & 0xf8)==0x88*/)//the commented-out test is the "
     "slave's\r\n"
     "  return 2;\r\n"
     " return 0;\r\n"
     "}\r\n"},
    {"//TWI初始化函数\r\nvoid %s(void)\r\n{\r\n TWCR = 0x00; //禁止TWI\r\n"
     " TWBR = 0x%02X; //设置比特率\r\n TWAR = 0x%02X; //设置从机地址\r\n"
     " TWSR|= 0x%02X; //设置分频因子\r\n TWCR = 0x%02X; //启动TWI\r\n}\r\n",
     "//TWI initialisation\r\nvoid %s(void)\r\n{\r\n TWCR = 0x00; //disable TWI\r\n"
     " TWBR = 0x%02X; //bit rate\r\n TWAR = 0x%02X; //slave address\r\n"
     " TWSR|= 0x%02X; //prescaler\r\n TWCR = 0x%02X; //enable TWI\r\n}\r\n"},
    {"TWI中断服务程序", "TWI interrupt service routine"},
    {"TWIE(中断使能(注:要软件清TWINT标志))[TWCR]",
     "TWIE (interrupt enable; software clears TWINT)[TWCR]"},
    {"TWEN(TWI使能)[TWCR]", "TWEN (TWI enable)[TWCR]"},
    {"TWEA(自动应答使能,回ACK,否则NOT ACK)[TWCR]",
     "TWEA (enable acknowledge: ACK, else NOT ACK)[TWCR]"},
    {"TWGCE(识别广播地址)[TWAR]", "TWGCE (general call recognition)[TWAR]"},
    {"TWI的通信速率范围为%.2f KHz ~ %.2f KHz\r注:主机速率不应超过%.3f KHz",
     "TWI rates %.2f kHz ~ %.2f kHz\rNote: a master should not exceed %.3f kHz"},
    {"TWI的通速率范围为%.2f KHz ~ %.2f KHz\r注:主机速率不应超过%.3f KHz",
     "TWI rates %.2f kHz ~ %.2f kHz\rNote: the master should not exceed %.3f kHz"},
    {"产生的最接近频率为%.3f KHz,误差为%s", "Nearest rate %.3f kHz, error %s"},
    {"产生的最接近频率为%.3f Hz,误差为%s", "Nearest rate %.3f Hz, error %s"},
    {"产生的频率为%.3f KHz", "Rate %.3f kHz"},
    {"产生的频率为%.3f Hz", "Rate %.3f Hz"},
};

}  // namespace megainit
