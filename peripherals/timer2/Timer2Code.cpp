/*
 * Turns a Timer2 record into C source: an init function, then a stub for each enabled interrupt.
 * The settings are first reduced to register bytes, and the init text and the overflow stub are
 * both filled from those same bytes, so the two agree.
 */
#include "peripherals/timer2/Timer2Code.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/timer2/Timer2English.h"
#include "peripherals/timer8/Timer8Control.h"

namespace megainit {

namespace {

constexpr Translator<kTimer2English> Tr;

}  // namespace

Timer2Registers ComputeTimer2Registers(const Timer2Settings& s) {
  Timer2Registers r;
  r.tccr2 = Timer8ControlValue(s.mode, s.outputAction, s.clockSource, s.forceCompare != 0);
  r.assr = s.async != 0 ? 0x08 : 0x00;
  // The cast keeps the low eight bits, so 256 becomes 0.
  r.tcnt2 = static_cast<std::uint8_t>(s.tcnt);
  r.ocr2 = static_cast<std::uint8_t>(s.ocr);
  // TOIE2 is bit 6 and OCIE2 bit 7; TIMSK also holds other timers' enables, hence the OR in the
  // generated line.
  r.timsk =
      static_cast<std::uint8_t>((s.overflowInt != 0 ? 0x40 : 0) | (s.compareInt != 0 ? 0x80 : 0));
  return r;
}

CodeFragment GenerateTimer2Code(const Timer2Settings& s) {
  Timer2Registers r = ComputeTimer2Registers(s);
  CodeFragment fragment;
  fragment.initFunction = "timer2_init";
  // ASSR is written before TCNT2 and OCR2 because switching AS2 can corrupt them; TCCR2 comes
  // last, so counting starts with the other registers set.
  std::string text =
      Format(Tr("//定时器T2初始化\r\nvoid %s(void)\r\n{\r\n TCCR2  = 0x00;//停止定时器\r\n"
                " ASSR   = 0x%02X;//异步时钟模式\r\n TCNT2  = 0x%02X;//初始值\r\n OCR2   = "
                "0x%02X;//匹配值\r\n"
                " TIMSK |= 0x%02X;//中断允许\r\n TCCR2  = 0x%02X;//启动定时器\r\n}\r\n"),
             fragment.initFunction.c_str(), unsigned{r.assr}, unsigned{r.tcnt2}, unsigned{r.ocr2},
             unsigned{r.timsk}, unsigned{r.tccr2});
  text += kPieceEnd;
  if (s.compareInt != 0) {
    text += InterruptStub(Tr("T2比较中断服务程序"), "timer2_comp_isr", 5,
                          Tr(" //中断发生时刻在TCNT2=OCR2\r\n"));
  }
  if (s.overflowInt != 0) {
    text += InterruptStub(Tr("T2溢出中断服务程序"), "timer2_ovf_isr", 6,
                          OverflowStubLine("TCNT2", r.tccr2, r.tcnt2));
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
