// timer1_init and the Timer1 interrupt stubs from a record.
#include "peripherals/timer1/Timer1Code.h"

#include <gtest/gtest.h>

#include <string>

namespace megainit {
namespace {

// Drops the declarations, which the fresh-record test checks by itself.
std::string Text(const Timer1Settings& s) {
  return GenerateTimer1Code(s).text;
}

TEST(Timer1Code, FreshRecordStopsNothingAndHasNoStub) {
  // The order matters on the chip: the timer is stopped first and TCCR1B, which selects the clock,
  // is written last, once all counts are in place. Each high byte precedes its low byte because
  // the AVR latches it until the low byte is written. TIMSK is ORed since other timers keep their
  // enable bits there.
  EXPECT_EQ(Text(Timer1Settings{}),
            "//定时T1初始化\r\nvoid timer1_init(void)\r\n{\r\n TCCR1B = 0x00;//停止定时器\r\n"
            " TIMSK |= 0x00;//中断允许\r\n TCNT1H = 0x00;\r\n TCNT1L = 0x00;//初始值\r\n"
            " OCR1AH = 0xFF;\r\n OCR1AL = 0xFF;//匹配A值\r\n OCR1BH = 0xFF;\r\n"
            " OCR1BL = 0xFF;//匹配B值\r\n ICR1H  = 0xFF;\r\n ICR1L  = 0xFF;//输入捕捉匹配值\r\n"
            " TCCR1A = 0x00;\r\n TCCR1B = 0x00;//启动定时器\r\n}\r\n\r\n\r\n");
  EXPECT_TRUE(GenerateTimer1Code(Timer1Settings{}).declarations.empty());
}

// The control registers bit by bit, and indices outside their lists (only a hand-edited
// file holds them) kept out of the neighbouring bits.
TEST(Timer1Code, ControlRegisters) {
  // The name only labels a failure, since all rows run in one test.
  struct Case {
    const char* name;
    Timer1Settings s;
    // Initialised in the order TIMSK, TCCR1A, TCCR1B.
    Timer1Registers r;
  };
  // Starts from a fresh record, so a row states only the fields that differ from the defaults.
  auto with = [](auto change) {
    Timer1Settings s;
    change(s);
    return s;
  };
  // The mode number is split over two registers: its low two bits go to TCCR1A and its high two to
  // bits 4 and 3 of TCCR1B. Mode 14 with outputs 2 and 3 gives 0x80 | 0x30 | 0x02 = 0xB2 and 0x18.
  // A flag counts as one bit whenever it is nonzero: toie1 = 7 gives 0x04, where a plain shift
  // would give 0x1C.
  const Case cases[] = {
      {"Fast ICR1 TOP, OC1A clear, OC1B set",
       with([](Timer1Settings& s) { s.mode = 14, s.outputA = 2, s.outputB = 3; }),
       {0, 0xB2, 0x18}},
      {"WGM 1111 from T1 rising with ICNC1 and ICES1",
       with([](Timer1Settings& s) { s.mode = 15, s.clockSource = 7, s.icnc1 = 1, s.ices1 = 1; }),
       {0, 0x03, 0xDF}},
      {"All interrupts",
       with([](Timer1Settings& s) { s.ticie1 = 1, s.ocie1a = 1, s.ocie1b = 1, s.toie1 = 1; }),
       {0x3C, 0, 0}},
      {"Each interrupt", with([](Timer1Settings& s) { s.ocie1b = 1, s.toie1 = 1; }), {0x0C, 0, 0}},
      {"Force compare in CTC",
       with([](Timer1Settings& s) { s.mode = 4, s.clockSource = 2, s.foc1a = 1, s.foc1b = 1; }),
       {0, 0x0C, 0x0A}},
      {"Toggle both in normal mode",
       with([](Timer1Settings& s) { s.outputA = 1, s.outputB = 1; }),
       {0, 0x50, 0}},
      {"Mode outside the list",
       with([](Timer1Settings& s) { s.mode = -1, s.clockSource = 1; }),
       {0, 0, 0x01}},
      {"Mode 16", with([](Timer1Settings& s) { s.mode = 16; }), {0, 0, 0}},
      {"Outputs and clock outside their lists",
       with(
           [](Timer1Settings& s) { s.outputA = 4, s.outputB = -1, s.clockSource = 8, s.mode = 5; }),
       {0, 0x01, 0x08}},
      {"Flags other than 1",
       with([](Timer1Settings& s) { s.toie1 = 7, s.foc1b = -1; }),
       {0x04, 0x04, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeTimer1Registers(c.s), c.r) << c.name;
}

TEST(Timer1Code, RegisterBytesAsStored) {
  Timer1Settings s;
  s.tcnt1h = 0x1D8;  // only the low 8 bits are written
  s.tcnt1l = 0xF0;
  s.ocr1ah = 0x01;
  s.ocr1al = 0xF3;
  s.ocr1bh = 0x00;
  s.ocr1bl = 0xF9;
  s.icr1h = 0x12;
  // A negative value is cut to its low 8 bits as well, giving 0xFF.
  s.icr1l = -1;
  std::string text = Text(s);
  // One search across adjacent lines also fixes their order, high byte before low.
  EXPECT_NE(text.find(" TCNT1H = 0xD8;\r\n TCNT1L = 0xF0;//初始值\r\n OCR1AH = 0x01;\r\n"
                      " OCR1AL = 0xF3;//匹配A值\r\n OCR1BH = 0x00;\r\n OCR1BL = 0xF9;//匹配B值\r\n"
                      " ICR1H  = 0x12;\r\n ICR1L  = 0xFF;//输入捕捉匹配值\r\n"),
            std::string::npos)
      << text;
}

TEST(Timer1Code, StubsInVectorOrder) {
  Timer1Settings s;
  s.ticie1 = s.ocie1a = s.ocie1b = s.toie1 = 1;
  s.tcnt1h = 0xD8;
  s.tcnt1l = 0xF0;
  std::string text = Text(s);
  // The marker is 7 characters long and first occurs at the end of timer1_init, so what remains is
  // the stubs alone.
  std::string stubs = text.substr(text.find("}\r\n\r\n\r\n") + 7);
  // Compared to the very end, so the vectors must run 7, 8, 9, 10 with nothing after the last
  // stub.
  EXPECT_EQ(stubs,
            "//定时器T1输入捕捉中断服务程序\r\n#pragma interrupt_handler timer1_capt_isr:7\r\n"
            "void timer1_capt_isr(void)\r\n{\r\n"
            " //timer 1 input capture event, read (int)value in ICR1 using;\r\n"
            " // value=ICR1L;            //Read low byte first (important)\r\n"
            " // value|=(int)ICR1H << 8; //Read high byte and shift into top byte\r\n"
            " // TIFR|=BIT(ICF1);//软件写1清中断标志\r\n}\r\n\r\n\r\n"
            "//定时器T1匹配中断A服务程序\r\n#pragma interrupt_handler timer1_compa_isr:8\r\n"
            "void timer1_compa_isr(void)\r\n{\r\n //compare occured TCNT1=OCR1A\r\n}\r\n\r\n\r\n"
            "//定时器T1匹配中断B服务程序\r\n#pragma interrupt_handler timer1_compb_isr:9\r\n"
            "void timer1_compb_isr(void)\r\n{\r\n //compare occured TCNT1=OCR1B\r\n}\r\n\r\n\r\n"
            "//定时器T1溢出中断服务程序\r\n#pragma interrupt_handler timer1_ovf_isr:10\r\n"
            "void timer1_ovf_isr(void)\r\n{\r\n TCNT1H = 0xD8; //重装值高位\r\n"
            " TCNT1L = 0xF0; //重装值低位\r\n}\r\n\r\n\r\n");
  // 0x20 | 0x10 | 0x08 | 0x04, one bit for each stub.
  EXPECT_NE(text.find(" TIMSK |= 0x3C;"), std::string::npos);
}

// Reloading TCNT1 in the handler is the technique of normal mode only; in the other
// modes it would restart the count late and lengthen every period.
TEST(Timer1Code, OverflowStubReloadsOnlyInNormalMode) {
  // Includes the handler's header and closing brace, because timer1_init writes the same TCNT1
  // values and would otherwise match.
  const std::string reload =
      "void timer1_ovf_isr(void)\r\n{\r\n TCNT1H = 0x12; //重装值高位\r\n"
      " TCNT1L = 0x34; //重装值低位\r\n}\r\n";
  const std::string keep =
      "void timer1_ovf_isr(void)\r\n{\r\n //此模式下勿改写TCNT1,否则会改变周期\r\n}\r\n";
  // Runs one step past each end of the list to cover the fallback too.
  for (int mode = -1; mode <= 16; ++mode) {
    Timer1Settings s;
    s.mode = mode;
    s.toie1 = 1;
    // Unequal bytes, so swapping high and low would show.
    s.tcnt1h = 0x12;
    s.tcnt1l = 0x34;
    // A mode outside the list writes WGM 0: normal mode.
    bool normal = mode <= 0 || mode == 16;
    std::string text = Text(s);
    EXPECT_NE(text.find(normal ? reload : keep), std::string::npos) << mode << "\n" << text;
    // The init function keeps its start value in every mode.
    EXPECT_NE(text.find(" TCNT1H = 0x12;\r\n TCNT1L = 0x34;//初始值"), std::string::npos);
  }
}

}  // namespace
}  // namespace megainit
