/*
 * Builds the C source for the watchdog and the EEPROM from a settings record. GenerateWatchdogCode
 * appends the chosen pieces in a fixed order, so the single-byte functions stand before the
 * multi-byte ones that call them. The Chinese texts given to Tr are also the first members of the
 * pairs in kWatchdogEnglish, so a change here needs the same change there.
 */
#include "peripherals/watchdog/WatchdogCode.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/watchdog/WatchdogEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kWatchdogEnglish> Tr;

constexpr const char* kReadDeclaration = "uchar e2prom_read(uint addr);\r\n";
// The emitted loop waits for EEWE to clear because the AVR can neither read the EEPROM nor take a
// new address while a write is in progress.
constexpr const char* kRead =
    "//功能:E2PROM单字节读函数\r\nuchar e2prom_read(uint addr)  \r\n{\r\n"
    " while(EECR & (1<<EEWE));\r\n EEAR = addr;\r\n EECR|=BIT(EERE);\r\n return EEDR;\r\n}\r\n";

// EEWE must follow EEMWE within four cycles: an interrupt between the two lets EEMWE
// time out, and the byte is silently not written.
constexpr const char* kWriteDeclaration = "void e2prom_write(uint addr,uchar wData);\r\n";
// The wait for an earlier write comes before CLI, so interrupts are held off only for the short
// EEMWE/EEWE sequence. Restoring SREG, instead of enabling interrupts outright, leaves them off
// for a caller that had them off.
constexpr const char* kWrite =
    "//功能:单字节写函数\r\nvoid e2prom_write(uint addr,uchar wData)\r\n{\r\n uchar sreg;\r\n"
    " while(EECR & BIT(EEWE));\r\n EEAR=addr;\r\n EEDR=wData;\r\n sreg=SREG;\r\n"
    " CLI();//置EEMWE后须在4个周期内置EEWE,其间不能被中断\r\n EECR|=BIT(EEMWE);\r\n"
    " EECR|=BIT(EEWE);\r\n SREG=sreg;\r\n}\r\n";

constexpr const char* kReadsDeclaration =
    "void e2prom_reads(uint addr, uchar *ptr, uint size);\r\n";
constexpr const char* kReads =
    "//功能:E2PROM多字节读函数\r\nvoid e2prom_reads(uint addr, uchar *ptr, uint size)\r\n{\r\n"
    " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  ptr[i]=e2prom_read(addr+i);\r\n }\r\n}\r\n";

constexpr const char* kWritesDeclaration =
    "void e2prom_writes(uint addr, uchar *ptr, uint size);\r\n";
constexpr const char* kWrites =
    "//功能:E2PROM多字节写函数\r\nvoid e2prom_writes(uint addr, uchar *ptr, uint size)\r\n{\r\n"
    " uint i;\r\n for(i=0;i<size;i++)\r\n {\r\n  e2prom_write(addr+i,ptr[i]);\r\n }\r\n}\r\n";

// A null declaration adds the text alone. kPieceEnd closes the piece, so callers need no separator
// of their own.
void AddPiece(CodeFragment& fragment, const char* declaration, const char* text) {
  if (declaration != nullptr) fragment.declarations.emplace_back(declaration);
  fragment.text += text;
  fragment.text += kPieceEnd;
}

}  // namespace

// 0x08 is WDE, the bit just above the three WDP bits, so the sum cannot carry: prescaler 5 gives
// 0x0D, while -1 or 9 falls back to 0 and gives 0x08.
std::uint8_t WatchdogControlValue(const WatchdogSettings& s) {
  int wdp = s.prescaler >= 0 && s.prescaler <= 7 ? s.prescaler : 0;
  return static_cast<std::uint8_t>(wdp + 0x08);
}

CodeFragment GenerateWatchdogCode(const WatchdogSettings& s, const Device& device) {
  CodeFragment fragment;
  if (s.enable != 0) {
    fragment.initFunction = "watchdog_init";
    fragment.text = Format(Tr("//看门狗初始化\r\nvoid %s(void)\r\n{\r\n WDR();//喂狗 \r\n"),
                           fragment.initFunction.c_str());
    // The ATmega8 takes new WDP bits only within four cycles after WDCE and WDE are set
    // together; the ATmega16 and ATmega32 take them at once.
    if (device.watchdogChange == WatchdogChange::kTimedByWdce)
      fragment.text += Tr(" WDTCR = 0x18;//M8须先同时置WDCE与WDE,4个周期内再写WDP\r\n");
    // This must stay directly after the 0x18 line: on a timed device, any statement emitted
    // between the two would use up the four cycles. The value keeps WDE set, so the same write
    // also starts the watchdog.
    fragment.text +=
        Format(Tr(" WDTCR = 0x%02X;//使能看门狗\r\n}\r\n"), unsigned{WatchdogControlValue(s)});
    fragment.text += kPieceEnd;
  }
  if (s.readyIsr != 0) {
    fragment.text += InterruptStub(Tr("E2PROM准备好中断函数"), "eeprom_ready_isr", 18,
                                   Tr(" //EECR&=~BIT(EERIE);//关掉中断使能,需要时再开\r\n"));
  }
  // Testing both flags in one condition emits the single-byte function once when both are set, and
  // still emits it for a record that has only the multi-byte flag.
  if (s.read != 0 || s.reads != 0) AddPiece(fragment, kReadDeclaration, Tr(kRead));
  if (s.write != 0 || s.writes != 0) AddPiece(fragment, kWriteDeclaration, Tr(kWrite));
  if (s.reads != 0) AddPiece(fragment, kReadsDeclaration, Tr(kReads));
  if (s.writes != 0) AddPiece(fragment, kWritesDeclaration, Tr(kWrites));
  return fragment;
}

}  // namespace megainit
