// The watchdog and EEPROM fragment: which pieces appear, their order, their exact text
// and declarations, WDTCR, and the ATmega8's timed sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/watchdog/WatchdogCode.h"

namespace megainit {
namespace {

// The ATmega16 must give this text too. 0x0F is WDE (0x08) with prescaler item 7, and the watchdog
// is reset before it is switched on.
constexpr const char* kInitM32 =
    "//看门狗初始化\r\nvoid watchdog_init(void)\r\n{\r\n WDR();//喂狗 \r\n"
    " WDTCR = 0x0F;//使能看门狗\r\n}\r\n\r\n\r\n";
// Differs from the text above by one write: 0x18 sets WDCE (0x10) and WDE (0x08) together, and the
// value with the prescaler must follow directly.
constexpr const char* kInitM8 =
    "//看门狗初始化\r\nvoid watchdog_init(void)\r\n{\r\n WDR();//喂狗 \r\n"
    " WDTCR = 0x18;//M8须先同时置WDCE与WDE,4个周期内再写WDP\r\n"
    " WDTCR = 0x0F;//使能看门狗\r\n}\r\n\r\n\r\n";
// The body holds nothing but a comment. The EEPROM ready interrupt keeps firing while EERIE is set
// and no write is running, so a handler that leaves EERIE on is entered again at once.
constexpr const char* kReadyIsr =
    "//E2PROM准备好中断函数\r\n#pragma interrupt_handler eeprom_ready_isr:18\r\n"
    "void eeprom_ready_isr(void)\r\n{\r\n "
    "//EECR&=~BIT(EERIE);//关掉中断使能,需要时再开\r\n}\r\n\r\n\r\n";
// The wait comes first because the address must not change while a write is running. The two
// blanks after the parameter list belong to the expected text.
constexpr const char* kRead =
    "//功能:E2PROM单字节读函数\r\nuchar e2prom_read(uint addr)  \r\n{\r\n"
    " while(EECR & (1<<EEWE));\r\n EEAR = addr;\r\n EECR|=BIT(EERE);\r\n return "
    "EEDR;\r\n}\r\n\r\n\r\n";
// Restoring SREG brings back the caller's interrupt state, whereas a plain SEI() would switch
// interrupts on for a caller that had them off.
constexpr const char* kWrite =
    "//功能:单字节写函数\r\nvoid e2prom_write(uint addr,uchar wData)\r\n{\r\n uchar sreg;\r\n"
    " while(EECR & BIT(EEWE));\r\n EEAR=addr;\r\n EEDR=wData;\r\n sreg=SREG;\r\n"
    " CLI();//置EEMWE后须在4个周期内置EEWE,其间不能被中断\r\n EECR|=BIT(EEMWE);\r\n"
    " EECR|=BIT(EEWE);\r\n SREG=sreg;\r\n}\r\n\r\n\r\n";
// Calls e2prom_read for each byte, so it is of no use without that function.
constexpr const char* kReads =
    "//功能:E2PROM多字节读函数\r\nvoid e2prom_reads(uint addr, uchar *ptr, uint size)\r\n{\r\n"
    " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  ptr[i]=e2prom_read(addr+i);\r\n "
    "}\r\n}\r\n\r\n\r\n";
constexpr const char* kWrites =
    "//功能:E2PROM多字节写函数\r\nvoid e2prom_writes(uint addr, uchar *ptr, uint size)\r\n{\r\n"
    " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  e2prom_write(addr+i,ptr[i]);\r\n "
    "}\r\n}\r\n\r\n\r\n";
// The declarations are returned apart from the text, in their own vector.
constexpr const char* kReadDecl = "uchar e2prom_read(uint addr);\r\n";
constexpr const char* kWriteDecl = "void e2prom_write(uint addr,uchar wData);\r\n";
constexpr const char* kReadsDecl = "void e2prom_reads(uint addr, uchar *ptr, uint size);\r\n";
constexpr const char* kWritesDecl = "void e2prom_writes(uint addr, uchar *ptr, uint size);\r\n";

// Names the record's seven positional integers. Swapping two of them still compiles, so keep this
// order in step with WatchdogSettings.
WatchdogSettings Record(int enable, int prescaler, int read, int write, int reads, int writes,
                        int readyIsr) {
  return {enable, prescaler, read, write, reads, writes, readyIsr};
}

struct Case {
  const char* name;
  WatchdogSettings record;
  const char* device;
  std::string text;
  std::vector<std::string> declarations;
};

TEST(WatchdogCode, PiecesInOrder) {
  // A block function brings in its single-byte function even when that one's flag is 0, and the
  // single-byte function comes first, in the text as in the declarations. With the watchdog off,
  // prescaler 7 leaves no trace.
  const Case cases[] = {
      {"Nothing", Record(0, 7, 0, 0, 0, 0, 0), "M32", "", {}},
      {"WatchdogOnly", Record(1, 7, 0, 0, 0, 0, 0), "M32", kInitM32, {}},
      {"WatchdogOnlyM16", Record(1, 7, 0, 0, 0, 0, 0), "M16", kInitM32, {}},
      {"WatchdogOnlyM8", Record(1, 7, 0, 0, 0, 0, 0), "M8", kInitM8, {}},
      {"StubOnly", Record(0, 0, 0, 0, 0, 0, 1), "M32", kReadyIsr, {}},
      {"Read", Record(0, 0, 1, 0, 0, 0, 0), "M32", kRead, {kReadDecl}},
      {"Write", Record(0, 0, 0, 1, 0, 0, 0), "M32", kWrite, {kWriteDecl}},
      {"WritesBringWrite",
       Record(0, 0, 0, 0, 0, 1, 0),
       "M32",
       std::string(kWrite) + kWrites,
       {kWriteDecl, kWritesDecl}},
      {"ReadsBringRead",
       Record(0, 0, 0, 0, 1, 0, 0),
       "M32",
       std::string(kRead) + kReads,
       {kReadDecl, kReadsDecl}},
      {"Everything",
       Record(1, 7, 1, 1, 1, 1, 1),
       "M8",
       std::string(kInitM8) + kReadyIsr + kRead + kWrite + kReads + kWrites,
       {kReadDecl, kWriteDecl, kReadsDecl, kWritesDecl}},
  };
  for (const Case& c : cases) {
    CodeFragment f = GenerateWatchdogCode(c.record, DeviceOf(c.device));
    EXPECT_EQ(f.text, c.text) << c.name;
    EXPECT_EQ(f.declarations, c.declarations) << c.name;
  }
}

// WDE with WDP2:0 from the list; an index outside the list counts as its first item.
TEST(WatchdogCode, ControlValue) {
  // Within the list the value is 0x08 plus the index, so 5 gives 0x0D. The index 0x107 would pass
  // for 7 if it were cut to its low byte or three bits, and -1 would too if masked; both must give
  // 0x08.
  const std::pair<int, unsigned> values[] = {{0, 0x08},  {1, 0x09}, {2, 0x0A},    {3, 0x0B},
                                             {4, 0x0C},  {5, 0x0D}, {6, 0x0E},    {7, 0x0F},
                                             {-1, 0x08}, {8, 0x08}, {0x107, 0x08}};
  for (auto [index, value] : values) {
    WatchdogSettings s = Record(1, index, 0, 0, 0, 0, 0);
    EXPECT_EQ(WatchdogControlValue(s), value) << index;
    // Two hex digits, so item 0 reads 0x08. The ATmega16 is used because its text has a single
    // WDTCR write.
    char line[64];
    std::snprintf(line, sizeof line, " WDTCR = 0x%02X;//使能看门狗\r\n", value);
    EXPECT_NE(GenerateWatchdogCode(s, DeviceOf("M16")).text.find(line), std::string::npos) << index;
  }
}

}  // namespace
}  // namespace megainit
