/*
 * Turns the Timer1 settings into C source for the chip: an init function and a stub for each
 * enabled interrupt. The settings are first packed into three control bytes, which are then
 * printed into the init text along with the count, compare and capture bytes. The same four
 * interrupt flags choose both the TIMSK bits and the stubs, so a flag added to one place needs the
 * other too. List indices and register bytes are narrowed on the way, because the settings can
 * hold values wider than their fields.
 */
#include "peripherals/timer1/Timer1Code.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/timer1/Timer1English.h"
#include "peripherals/timer1/Timer1Mode.h"

namespace megainit {
namespace {

constexpr Translator<kTimer1English> Tr;

// Both bounds are tested before the cast, since a negative index would become a huge unsigned
// number. With a count of 4, index 3 stays 3, while 4 and -1 both give 0.
unsigned ListIndex(std::int32_t index, int count) {
  return index >= 0 && index < count ? static_cast<unsigned>(index) : 0;
}

// Keeps each printed byte at two hex digits: 0x123 prints as 23, and -1 wraps to all ones and
// prints as FF.
unsigned Low8(std::int32_t value) {
  return static_cast<unsigned>(value) & 0xFF;
}

}  // namespace

// Packs by plain arithmetic, which works because each term has its own bits. Mode 14, clock source
// 2, output A 2, output B 0 and no flags give TCCR1A = (2 * 4 + 0) * 16 + 2 = 0x82 and TCCR1B = 12
// * 2 + 2 = 0x1A.
Timer1Registers ComputeTimer1Registers(const Timer1Settings& s) {
  unsigned mode = ListIndex(s.mode, timer1::kModeCount);
  Timer1Registers r;
  // Any nonzero flag counts as set. Only bits 5 to 2 can be set here, so the generated OR leaves
  // the TIMSK bits of the other timers as they were.
  r.timsk = static_cast<std::uint8_t>((s.ticie1 != 0 ? 0x20 : 0) | (s.ocie1a != 0 ? 0x10 : 0) |
                                      (s.ocie1b != 0 ? 0x08 : 0) | (s.toie1 != 0 ? 0x04 : 0));
  // Output A lands in bits 7:6, output B in bits 5:4 and the mode's low two bits in 1:0. Bits 3:2
  // stay clear, so the FOC additions below cannot carry.
  unsigned a = (ListIndex(s.outputA, 4) * 4 + ListIndex(s.outputB, 4)) * 16 + (mode & 3);
  if (s.foc1a != 0) a += 0x08;
  if (s.foc1b != 0) a += 0x04;
  // The mode's upper two bits sit at 3:2 and belong at 4:3, hence the doubling; the clock source
  // fills bits 2:0. Bits 6 and 7 are still free for the two capture flags.
  unsigned b = (mode & 12) * 2 + ListIndex(s.clockSource, 8);
  if (s.ices1 != 0) b += 0x40;
  if (s.icnc1 != 0) b += 0x80;
  r.tccr1a = static_cast<std::uint8_t>(a);
  r.tccr1b = static_cast<std::uint8_t>(b);
  return r;
}

// The init function comes first, then the stubs in rising vector order, 7 to 10. With no interrupt
// enabled the fragment holds the init function alone.
CodeFragment GenerateTimer1Code(const Timer1Settings& s) {
  Timer1Registers r = ComputeTimer1Registers(s);
  CodeFragment fragment;
  fragment.initFunction = "timer1_init";
  // The order of the generated writes matters. The timer is stopped first and TCCR1B is written
  // last, so counting starts only once the registers are loaded. Each high byte precedes its low
  // byte because the AVR holds it in a temporary register until the low byte is written. The
  // arguments must follow the placeholders: one name, then eleven bytes.
  std::string text = Format(
      Tr("//定时T1初始化\r\nvoid %s(void)\r\n{\r\n TCCR1B = 0x00;//停止定时器\r\n"
         " TIMSK |= 0x%02X;//中断允许\r\n TCNT1H = 0x%02X;\r\n TCNT1L = 0x%02X;//初始值\r\n"
         " OCR1AH = 0x%02X;\r\n OCR1AL = 0x%02X;//匹配A值\r\n OCR1BH = 0x%02X;\r\n"
         " OCR1BL = 0x%02X;//匹配B值\r\n ICR1H  = 0x%02X;\r\n ICR1L  = 0x%02X;//输入捕捉匹配值\r\n"
         " TCCR1A = 0x%02X;\r\n TCCR1B = 0x%02X;//启动定时器\r\n}\r\n"),
      fragment.initFunction.c_str(), unsigned{r.timsk}, Low8(s.tcnt1h), Low8(s.tcnt1l),
      Low8(s.ocr1ah), Low8(s.ocr1al), Low8(s.ocr1bh), Low8(s.ocr1bl), Low8(s.icr1h), Low8(s.icr1l),
      unsigned{r.tccr1a}, unsigned{r.tccr1b});
  text += kPieceEnd;
  // The stub body is only comments showing how to read ICR1. The low byte comes first there
  // because reading it latches the high byte.
  if (s.ticie1 != 0) {
    text +=
        InterruptStub(Tr("定时器T1输入捕捉中断服务程序"), "timer1_capt_isr", 7,
                      Tr(" //timer 1 input capture event, read (int)value in ICR1 using;\r\n"
                         " // value=ICR1L;            //Read low byte first (important)\r\n"
                         " // value|=(int)ICR1H << 8; //Read high byte and shift into top byte\r\n"
                         " // TIFR|=BIT(ICF1);//软件写1清中断标志\r\n"));
  }
  if (s.ocie1a != 0) {
    text += InterruptStub(Tr("定时器T1匹配中断A服务程序"), "timer1_compa_isr", 8,
                          " //compare occured TCNT1=OCR1A\r\n");
  }
  if (s.ocie1b != 0) {
    text += InterruptStub(Tr("定时器T1匹配中断B服务程序"), "timer1_compb_isr", 9,
                          " //compare occured TCNT1=OCR1B\r\n");
  }
  if (s.toie1 != 0) {
    // The mode the chip runs in: an index outside the list writes WGM 0.
    bool normal = ListIndex(s.mode, timer1::kModeCount) == timer1::kNormalMode;
    // After an overflow the counter goes on from 0, so normal mode must load the start value again
    // to keep its interval. A start of 0xFC18 (64536) overflows after 1000 steps; without the
    // reload the next interval would take 65536. The bytes are the same ones timer1_init writes.
    text += InterruptStub(
        Tr("定时器T1溢出中断服务程序"), "timer1_ovf_isr", 10,
        normal ? Format(Tr(" TCNT1H = 0x%02X; //重装值高位\r\n TCNT1L = 0x%02X; //重装值低位\r\n"),
                        Low8(s.tcnt1h), Low8(s.tcnt1l))
               : std::string(Tr(" //此模式下勿改写TCNT1,否则会改变周期\r\n")));
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
