/*
 * Turns a Timer0 record into four register bytes and prints them as the C source of timer0_init,
 * followed by stubs for the enabled interrupts. The numbers come from the computed registers,
 * while the stubs are chosen by the record's own flags.
 */
#include "peripherals/timer0/Timer0Code.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/timer0/Timer0English.h"
#include "peripherals/timer8/Timer8Control.h"

namespace megainit {

namespace {

constexpr Translator<kTimer0English> Tr;

}  // namespace
Timer0Registers ComputeTimer0Registers(const Timer0Settings& s, const Device& device) {
  Timer0Registers r;
  r.tccr0 = Timer8ControlValue(s.mode, s.outputAction, s.clockSource, s.forceCompare != 0);
  r.timsk =
      static_cast<std::uint8_t>((s.overflowInt != 0 ? 0x01 : 0) | (s.compareInt != 0 ? 0x02 : 0));
  if (!device.hasTimer0Compare) {
    // 0x07 keeps the clock bits and 0x01 the overflow bit, so a TIMSK part of 0x03 becomes 0x01.
    r.tccr0 &= 0x07;
    r.timsk &= 0x01;
  }
  // The cast keeps the low eight bits: a record value of 300 is written as 44, and -1 as 255.
  r.tcnt0 = static_cast<std::uint8_t>(s.tcnt);
  r.ocr0 = static_cast<std::uint8_t>(s.ocr);
  return r;
}

CodeFragment GenerateTimer0Code(const Timer0Settings& s, const Device& device) {
  Timer0Registers r = ComputeTimer0Registers(s, device);
  bool compareUnit = device.hasTimer0Compare;
  CodeFragment fragment;
  fragment.initFunction = "timer0_init";
  // The emitted function stops the timer before it loads the count and writes the clock bits last,
  // so counting starts with everything set.
  std::string text =
      Format(Tr("//定时器T0初始化\r\nvoid %s(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n"
                " TCNT0  = 0x%02X;//初始值\r\n"),
             fragment.initFunction.c_str(), unsigned{r.tcnt0});
  if (compareUnit) text += Format(Tr(" OCR0   = 0x%02X;//匹配值\r\n"), unsigned{r.ocr0});
  text += Format(Tr(" TIMSK |= 0x%02X;//中断允许\r\n TCCR0  = 0x%02X;//启动定时器\r\n}\r\n"),
                 unsigned{r.timsk}, unsigned{r.tccr0});
  text += kPieceEnd;
  // The record's flag is not masked as r.timsk is, so the device is tested again.
  if (compareUnit && s.compareInt != 0) {
    text += InterruptStub(Tr("T0比较中断服务程序"), "timer0_comp_isr", 11,
                          Tr(" //中断发生时刻在TCNT0=OCR0\r\n"));
  }
  if (s.overflowInt != 0) {
    // Without a compare unit the control value has no WGM bit: always normal mode.
    text += InterruptStub(Tr("T0溢出中断服务程序"), "timer0_ovf_isr", 12,
                          OverflowStubLine("TCNT0", r.tccr0, r.tcnt0));
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
