// What the hardware suite takes for granted about simavr 1.6, each shown by a small
// firmware of its own at 8 MHz: the limits it skips (SimavrLimits.h), the TCNT-write
// model it corrects for (TimingCheck.cpp), and the modes it trusts. A newer simavr that
// fixes a limit fails its test here, and the suite's skip can go.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "hardware/AvrHeader.h"
#include "hardware/SimTrace.h"
#include "hardware/SimavrLimits.h"
#include "hardware/TimingCheck.h"
#include "support/AvrCompile.h"
#include "support/TempDir.h"

namespace megainit::test {
namespace {

constexpr std::uint32_t kHz = 8000000;

struct Firmware {
  std::string device;
  std::string handlers;  // ISR(...) { ... } definitions
  std::string init;      // the body of init_devices, between cli() and sei()
};

class SimavrLimits : public testing::Test {
 protected:
  void SetUp() override { MEGAINIT_SKIP_WITHOUT_AVR_GCC(); }

  SimTrace Run(const Firmware& f, std::uint64_t after, std::vector<std::string> high = {}) {
    std::string source = "#include <avr/io.h>\n#include <avr/interrupt.h>\n" + f.handlers +
                         "\nvoid init_devices(void)\n{\n cli();\n " + f.init +
                         "\n sei();\n}\nint main(void)\n{\n init_devices();\n while (1) {\n  "
                         "asm(\"nop\");\n }\n return 0;\n}\n";
    std::filesystem::path elf = dir_ / "limit.elf";
    AvrCompileResult built = CompileWithAvrGcc(source, f.device, Dialect::kGcc, elf);
    EXPECT_TRUE(built.ok) << built.output << source;
    SimOptions options;
    options.after = after;
    options.highPins = std::move(high);
    SimTrace trace = RunSimulation(elf, McuOf(f.device), kHz, options);
    EXPECT_TRUE(trace.ran) << trace.error;
    EXPECT_TRUE(trace.mainLoop.has_value());
    return trace;
  }
  int Vector(const std::string& device, const std::string& name) {
    auto it = headers_.try_emplace(device, device).first;
    std::optional<int> v = it->second.Vector(name);
    EXPECT_TRUE(v.has_value()) << name;
    return v.value_or(-1);
  }
  // Cycles between the raises of a vector's flag, all of them after the main loop.
  std::vector<std::uint64_t> Intervals(const SimTrace& trace, int vector) {
    std::vector<std::uint64_t> raised = trace.Raised(vector), intervals;
    for (std::size_t i = 1; i < raised.size(); ++i) intervals.push_back(raised[i] - raised[i - 1]);
    return intervals;
  }
  // Rising and falling edges of a compare output.
  std::vector<std::uint64_t> Edges(const SimTrace& trace, char timer, bool level, char comp = 'A') {
    std::vector<std::uint64_t> edges;
    int last = -1;
    for (const SimTrace::Output& o : trace.outputs) {
      if (o.timer != timer || o.comp != comp) continue;
      if (o.level == level && last != int(level)) edges.push_back(o.cycle);
      last = o.level;
    }
    return edges;
  }

  // A compare output's periods (rise to rise) and high times (rise to fall).
  struct Wave {
    std::vector<std::uint64_t> periods, highs;
  };
  Wave WaveOf(const SimTrace& trace, char timer, char comp) {
    std::vector<std::uint64_t> rise = Edges(trace, timer, true, comp);
    std::vector<std::uint64_t> fall = Edges(trace, timer, false, comp);
    Wave wave;
    for (std::size_t i = 0; i + 1 < rise.size(); ++i) {
      wave.periods.push_back(rise[i + 1] - rise[i]);
      for (std::uint64_t f : fall) {
        if (f > rise[i] && f < rise[i + 1]) wave.highs.push_back(f - rise[i]);
      }
    }
    return wave;
  }

  TempDir dir_;
  std::map<std::string, AvrHeader> headers_;
};

void ExpectAllNear(const std::vector<std::uint64_t>& intervals, double expected, double slack,
                   const std::string& what) {
  ASSERT_GE(intervals.size(), 2u) << what;
  for (std::uint64_t i : intervals) EXPECT_NEAR(double(i), expected, slack) << what;
}

// --- the limits the suite skips ---

// Limits that show as the interval between the raises of one interrupt flag.
TEST_F(SimavrLimits, IntervalsWhereSimavrIsNoChip) {
  struct Case {
    const char* limit;
    const char* device;
    const char* handler;
    const char* init;
    const char* vector;
    double simavr;  // cycles between two raises in simavr (a chip's in the comment)
  } cases[] = {
      // CTC, toggle OC0, clk/64, OCR0 = 99: a chip matches every 100 counts.
      {kTimer0CtcLimit, "M16", "ISR(TIMER0_COMP_vect) {}",
       "TCCR0 = 0; OCR0 = 99; TIMSK |= 1 << OCIE0; TCCR0 = 0x1B;", "TIMER0_COMP", 256 * 64},
      {kTimer0CtcLimit, "M32", "ISR(TIMER0_COMP_vect) {}",
       "TCCR0 = 0; OCR0 = 99; TIMSK |= 1 << OCIE0; TCCR0 = 0x1B;", "TIMER0_COMP", 256 * 64},
      // CTC with TOP = ICR1 = 3999, OCR1A = 999, clk/8: a chip matches every 4000 counts.
      {kTimer1IcrCtcLimit, "M16", "ISR(TIMER1_COMPA_vect) {}",
       "TCCR1B = 0; OCR1AH = 999 >> 8; OCR1AL = 999 & 0xFF; ICR1H = 3999 >> 8;"
       " ICR1L = 3999 & 0xFF; TIMSK |= 1 << OCIE1A; TCCR1A = 0; TCCR1B = 0x1A;",
       "TIMER1_COMPA", 1000 * 8},
      // CTC, OCR2 = 99, clk/32: a chip matches every 3200 cycles.
      {kTimer2Clk32Limit, "M16", "ISR(TIMER2_COMP_vect) {}",
       "TCCR2 = 0; OCR2 = 99; TIMSK |= 1 << OCIE2; TCCR2 = 0x0B;", "TIMER2_COMP", 100 * 16},
      // AS2, clk/1: 256 counts of a 32768 Hz TOSC1, which simavr has whatever the board's.
      {kToscLimit, "M32", "ISR(TIMER2_OVF_vect) {}",
       "TCCR2 = 0; ASSR = 1 << AS2; TIMSK |= 1 << TOIE2; TCCR2 = 0x01;", "TIMER2_OVF",
       256.0 * kHz / 32768},
      // A reload of the top value: one count on a chip.
      {kReloadFfLimit, "M16", "ISR(TIMER0_OVF_vect) { TCNT0 = 0xFF; }",
       "TCCR0 = 0; TIMSK |= 1 << TOIE0; TCCR0 = 0x03;", "TIMER0_OVF", 256 * 64},
      {kReloadFfLimit, "M8", "ISR(TIMER1_OVF_vect) { TCNT1H = 0xFF; TCNT1L = 0xFF; }",
       "TCCR1B = 0; TIMSK |= 1 << TOIE1; TCCR1A = 0; TCCR1B = 0x01;", "TIMER1_OVF", 65536},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    SimTrace t = Run({c.device, c.handler, c.init}, static_cast<std::uint64_t>(6 * c.simavr));
    // A handler's reload lands some cycles after the raise.
    ExpectAllNear(Intervals(t, Vector(c.device, c.vector)), c.simavr, 25, c.device);
  }
}

TEST_F(SimavrLimits, PhaseCorrectPwmIsMissing) {
  SCOPED_TRACE(kPhaseCorrectLimit);
  struct Case {
    const char* device;
    const char* handler;
    const char* init;
    const char* vector;
    unsigned chipInterval;  // a chip overflows every 510 counts
  } cases[] = {
      {"M16", "ISR(TIMER2_OVF_vect) {}", "TCCR2 = 0; OCR2 = 99; TIMSK |= 1 << TOIE2; TCCR2 = 0x64;",
       "TIMER2_OVF", 510 * 64},  // clk/64
      {"M32", "ISR(TIMER1_OVF_vect) {}",
       "TCCR1B = 0; TIMSK |= 1 << TOIE1; TCCR1A = 0x81; TCCR1B = 0x02;", "TIMER1_OVF",
       510 * 8},  // WGM 1, 8-bit, clk/8
  };
  for (const Case& c : cases) {
    SimTrace t = Run({c.device, c.handler, c.init}, 20 * c.chipInterval);
    std::vector<std::uint64_t> intervals = Intervals(t, Vector(c.device, c.vector));
    ASSERT_FALSE(intervals.empty()) << c.vector;
    EXPECT_NE(intervals.back(), c.chipInterval) << c.vector;
  }
}

TEST_F(SimavrLimits, FastPwmAtOcr255StaysLow) {
  SCOPED_TRACE(kFastPwmMaxLimit);
  // Non-inverting with OCR2 = 255: a chip's output stays high.
  SimTrace t = Run({"M8", "", "TCCR2 = 0; OCR2 = 255; TCCR2 = 0x6C;"}, 100000);
  EXPECT_TRUE(Edges(t, '2', true).empty());
  EXPECT_FALSE(Edges(t, '2', false).empty());
}

TEST_F(SimavrLimits, TcntWrittenWhileStoppedIsForgotten) {
  SCOPED_TRACE(kStoppedTcntLimit);
  // No handler: the first overflow is the only one the preload governs.
  SimTrace t = Run({"M32", "", "TCCR0 = 0; TCNT0 = 0x83; TCCR0 = 0x03;"}, 40000);
  std::vector<std::uint64_t> raised = t.Raised(Vector("M32", "TIMER0_OVF"));
  ASSERT_FALSE(raised.empty());
  EXPECT_NEAR(double(raised.front()), 256 * 64, 100);  // a chip: 125 × 64 after the start
}

TEST_F(SimavrLimits, LowInterruptPinKeepsFiringAfterItsSenseChanges) {
  SCOPED_TRACE(kExtIntLowLimit);
  // Rising edge on INT0 while the firmware drives PD2 low: a chip never fires.
  SimTrace t = Run({"M16", "ISR(INT0_vect) {}",
                    "MCUCR = 0; GICR = 0; PORTD = 0; DDRD = 1 << DDD2;"
                    " MCUCR |= 0x03; GICR |= 1 << INT0;"},
                   20000, {"D2"});
  std::vector<std::uint64_t> raised = t.Raised(Vector("M16", "INT0"));
  ASSERT_GE(raised.size(), 20u);  // the harness prints no more than that
  EXPECT_LT(raised[19] - raised[0], 2000u);
}

TEST_F(SimavrLimits, Atmega16WatchdogKeepsItsPrescalerWithoutASequence) {
  SCOPED_TRACE(kWatchdogPrescalerLimit);
  // WDE with WDP = 7 in one write, as the ATmega16/32 data sheets allow: a chip waits 2.1 s.
  for (const char* device : {"M16", "M32"}) {
    SimTrace t = Run({device, "", "asm(\"wdr\"); WDTCR = 0x0F;"}, kHz / 2);
    ASSERT_FALSE(t.restarts.empty()) << device;
    EXPECT_LT(t.restarts.front(), kHz / 20) << device;  // 16 ms, not 2.1 s
  }
}

// The suite times only the first time-out of an ATmega8: after a watchdog restart simavr
// runs 16 ms ones, whatever the firmware sets again.
TEST_F(SimavrLimits, Atmega8WatchdogFirstTimeOutOnly) {
  SimTrace t = Run({"M8", "", "asm(\"wdr\"); WDTCR = 0x18; WDTCR = 0x0B;"}, kHz * 3 / 10);
  ASSERT_GE(t.restarts.size(), 2u);
  ASSERT_FALSE(t.watchdogResets.empty());
  // simavr: 128 000 cycles of a 1 MHz oscillator; the data sheet: 131 072 cycles, typically
  // 130 ms at 5 V. Both lie within the 3% the suite allows the typical figures.
  EXPECT_NEAR(double(t.restarts[0] - t.watchdogResets[0]) / kHz, 0.128, 0.001);
  EXPECT_NEAR(double(t.restarts[1] - t.restarts[0]) / kHz, 0.016, 0.002);
}

// --- the TCNT-write model the overflow check corrects for ---

// simavr counts from the write and puts a written R at R·256/255 counts; with the
// correction the interval from the write is a chip's (256 - R) counts. Counting from the
// write makes the raise-to-raise interval longer by the handler's latency, so the suite
// times every figure of a reloaded timer from the write.
TEST_F(SimavrLimits, ReloadIntervalsFollowTheModel) {
  struct Case {
    int cs, divider, reload;
  };
  for (Case c : {Case{3, 64, 0x83}, Case{3, 64, 0x01}, Case{4, 256, 0xF0}, Case{5, 1024, 0x10},
                 Case{5, 1024, 0xFE}}) {
    std::string handler = "ISR(TIMER0_OVF_vect) { TCNT0 = " + std::to_string(c.reload) + "; }";
    std::string init = "TCCR0 = 0; TIMSK |= 1 << TOIE0; TCCR0 = " + std::to_string(c.cs) + ";";
    SimTrace t =
        Run({"M16", handler, init}, 2 * 256 * c.divider + 6 * (256 - c.reload) * c.divider);
    std::vector<std::uint64_t> raised = t.Raised(Vector("M16", "TIMER0_OVF"));
    int samples = 0;
    for (std::size_t k = 0; k + 1 < raised.size(); ++k) {
      for (const SimTrace::Write& w : t.writes) {
        if (w.cycle <= raised[k] || w.cycle >= raised[k + 1]) continue;
        double corrected =
            double(raised[k + 1] - w.cycle) + SimavrReloadCorrection(w.value, c.divider);
        EXPECT_NEAR(corrected, (256 - c.reload) * c.divider, 3)
            << "clk/" << c.divider << " reload " << c.reload;
        ++samples;
      }
    }
    EXPECT_GE(samples, 2) << "clk/" << c.divider << " reload " << c.reload;
  }
  // Timer1: the high byte, then the low byte that takes both.
  for (Case c : {Case{2, 8, 55536}, Case{1, 1, 0x8000}, Case{3, 64, 0xFFF0}}) {
    std::string handler = "ISR(TIMER1_OVF_vect) { TCNT1H = " + std::to_string(c.reload >> 8) +
                          "; TCNT1L = " + std::to_string(c.reload & 0xFF) + "; }";
    std::string init =
        "TCCR1B = 0; TIMSK |= 1 << TOIE1; TCCR1A = 0; TCCR1B = " + std::to_string(c.cs) + ";";
    SimTrace t =
        Run({"M32", handler, init}, 2 * 65536 * c.divider + 6 * (65536 - c.reload) * c.divider);
    std::vector<std::uint64_t> raised = t.Raised(Vector("M32", "TIMER1_OVF"));
    int samples = 0;
    std::uint16_t low = *AvrHeader("M32").Address("TCNT1L");
    for (std::size_t k = 0; k + 1 < raised.size(); ++k) {
      for (const SimTrace::Write& w : t.writes) {
        if (w.addr != low || w.cycle <= raised[k] || w.cycle >= raised[k + 1]) continue;
        double corrected =
            double(raised[k + 1] - w.cycle) + SimavrReloadCorrection(c.reload, c.divider, 0xFFFF);
        EXPECT_NEAR(corrected, (65536 - c.reload) * c.divider, 3)
            << "Timer1 clk/" << c.divider << " reload " << c.reload;
        ++samples;
      }
    }
    EXPECT_GE(samples, 2) << "Timer1 clk/" << c.divider << " reload " << c.reload;
  }
}

// --- the modes the suite trusts ---

TEST_F(SimavrLimits, Timer2CtcMatchesAndTogglesAsAChip) {
  for (const char* device : {"M8", "M16", "M32"}) {
    for (int ocr : {0, 99, 255}) {
      // CTC, toggle OC2, clk/8.
      std::string init =
          "TCCR2 = 0; OCR2 = " + std::to_string(ocr) + "; TIMSK |= 1 << OCIE2; TCCR2 = 0x1A;";
      SimTrace t = Run({device, "ISR(TIMER2_COMP_vect) {}", init}, 8 * 8 * (ocr + 1) + 2000);
      std::string what = std::string(device) + " OCR2 " + std::to_string(ocr);
      if (ocr > 0) {  // at OCR2 = 0 the flag outpaces the handler
        ExpectAllNear(Intervals(t, Vector(device, "TIMER2_COMP")), 8 * (ocr + 1), 5, what);
      }
      ExpectAllNear(WaveOf(t, '2', 'A').periods, 2 * 8 * (ocr + 1), 5, what + " toggle");
    }
  }
}

TEST_F(SimavrLimits, FastPwmRunsAsAChip) {
  struct Case {
    const char* device;
    char timer;
  };
  for (Case c : {Case{"M8", '2'}, Case{"M16", '2'}, Case{"M16", '0'}, Case{"M32", '0'}}) {
    for (int inverting : {0, 1}) {
      for (int ocr : {0, 99}) {
        std::string n(1, c.timer);
        int tccr = 0x6C + inverting * 0x10;  // fast PWM, clk/64 (CS = 4 on Timer2)
        if (c.timer == '0') tccr -= 1;       // Timer0's clk/64 is CS = 3
        std::string init = "TCCR" + n + " = 0; OCR" + n + " = " + std::to_string(ocr) + "; TCCR" +
                           n + " = " + std::to_string(tccr) + ";";
        SimTrace t = Run({c.device, "", init}, 5 * 256 * 64);
        std::string what = std::string(c.device) + " timer " + n + " OCR " + std::to_string(ocr) +
                           (inverting ? " inverting" : "");
        Wave wave = WaveOf(t, c.timer, 'A');
        ExpectAllNear(wave.periods, 256 * 64, 5, what);
        ExpectAllNear(wave.highs, (inverting ? 255 - ocr : ocr + 1) * 64, 5, what + " high");
      }
    }
  }
}

TEST_F(SimavrLimits, Timer1CtcAndFastPwmRunAsAChip) {
  struct Case {
    int wgm;
    int top;  // what TOP a chip uses: OCR1A (999) in 4 and 15, ICR1 (1999) in 14
    bool toggle;
  };
  // clk/8; OCR1A 999, OCR1B 499, ICR1 1999.
  const std::string registers =
      "TCCR1B = 0; OCR1AH = 999 >> 8; OCR1AL = 999 & 0xFF; OCR1BH = 499 >> 8;"
      " OCR1BL = 499 & 0xFF; ICR1H = 1999 >> 8; ICR1L = 1999 & 0xFF;";
  for (Case c : {Case{4, 999, true}, Case{5, 255, false}, Case{6, 511, false}, Case{7, 1023, false},
                 Case{14, 1999, false}, Case{15, 999, false}}) {
    for (int inverting : {0, 1}) {
      if (c.toggle && inverting) continue;
      int com = c.toggle ? 1 : 2 + inverting;  // both outputs alike
      int tccr1a = com << 6 | com << 4 | (c.wgm & 3);
      int tccr1b = (c.wgm & 12) << 1 | 2;
      SimTrace t = Run({"M16", "",
                        registers + " TCCR1A = " + std::to_string(tccr1a) +
                            "; TCCR1B = " + std::to_string(tccr1b) + ";"},
                       6 * 2 * (c.top + 1) * 8);
      std::string what = "WGM " + std::to_string(c.wgm) + (inverting ? " inverting" : "");
      for (auto [comp, ocr] : {std::pair{'A', 999}, std::pair{'B', 499}}) {
        if (ocr >= c.top) continue;  // no match below TOP, or the limit at TOP
        Wave wave = WaveOf(t, '1', comp);
        std::string channel = what + " OC1" + comp;
        if (c.toggle) {
          ExpectAllNear(wave.periods, 2 * (c.top + 1) * 8, 5, channel);
        } else {
          ExpectAllNear(wave.periods, (c.top + 1) * 8, 5, channel);
          ExpectAllNear(wave.highs, (inverting ? c.top - ocr : ocr + 1) * 8, 5, channel + " high");
        }
      }
    }
  }
}

TEST_F(SimavrLimits, NormalModeOverflowsEvery256Counts) {
  for (const char* device : {"M8", "M16", "M32"}) {
    SimTrace t =
        Run({device, "ISR(TIMER0_OVF_vect) {}", "TCCR0 = 0; TIMSK |= 1 << TOIE0; TCCR0 = 0x02;"},
            5 * 256 * 8);
    ExpectAllNear(Intervals(t, Vector(device, "TIMER0_OVF")), 256 * 8, 5, device);
  }
}

}  // namespace
}  // namespace megainit::test
