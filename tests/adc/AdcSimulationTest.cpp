// The generated adc_calc, run in a simulated chip, returns the input voltage in
// millivolts: single-ended on every device, both adjustments, each reference, and the
// ATmega8's band-gap and GND inputs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Format.h"
#include "hardware/SimTrace.h"
#include "peripherals/adc/AdcSettings.h"
#include "support/AvrCompile.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// The program of the generated source, with a main body that runs one conversion and
// keeps adc_calc's result, then sleeps with interrupts off (the simulator stops there).
std::string WithMeasurement(std::string source) {
  const std::string main = "//主函数\r\n";
  source.insert(source.find(main), "volatile unsigned int measured;\r\n");
  const std::string marker = "//在这继续添加你的代码\r\n";
  source.insert(source.find(marker) + marker.size(),
                "\tADCSRA|=BIT(ADSC);\r\n\twhile(ADCSRA & BIT(ADSC));\r\n\tmeasured=adc_calc();\r\n"
                "\tcli();\r\n\tMCUCR|=0x80;\r\n\tasm volatile(\"sleep\");\r\n");
  return source;
}

struct Case {
  const char* device;
  int channel;
  int reference;  // 0 AREF (3.3 V here), 1 AVCC (5 V), 2 internal 2.56 V
  int leftAdjust;
  std::uint32_t inputMv;  // at the channel; the band-gap and GND inputs have their own
  std::uint32_t expectedMv;
};

class AdcSimulation : public testing::TestWithParam<Case> {};

TEST_P(AdcSimulation, AdcCalcReturnsTheInputVoltage) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  MEGAINIT_SKIP_WITHOUT_SIMAVR();
  const Case& c = GetParam();
  Workbench bench;
  bench.PickDevice(c.device);
  bench.Use("PORT");
  bench.Use("ADC");
  AdcSettings s;
  s.enable = 1;
  s.prescaler = 5;  // 125 kHz at 8 MHz
  s.channel = c.channel;
  s.reference = c.reference;
  s.leftAdjust = c.leftAdjust;
  s.voltage = c.reference == 0 ? 3.3 : c.reference == 1 ? 5.0 : 2.56;
  bench.dialog.page(PageId::kAdc).ApplySettingsRecord(s.Pack());
  std::string source = WithMeasurement(bench.Generate());

  TempDir dir;
  AvrCompileResult compiled = CompileWithAvrGcc(source, c.device, Dialect::kGcc, dir / "adc.elf");
  ASSERT_TRUE(compiled.ok) << compiled.output << "\n" << source;
  SimOptions analog;
  analog.budget = analog.after = 20'000'000;
  analog.vccMv = 5000;
  analog.arefMv = 3300;
  for (int channel = 0; channel < 8; ++channel) {
    analog.adcMv.emplace_back(channel, channel == c.channel ? c.inputMv : 0);
  }
  analog.read = {"measured"};
  SimTrace trace = RunSimulation(dir / "adc.elf", McuName(c.device), 8000000, analog);
  ASSERT_TRUE(trace.ran) << trace.error;
  ASSERT_FALSE(trace.crash) << "the program crashed";
  ASSERT_TRUE(trace.asleep) << "the program never came to rest";
  ASSERT_EQ(trace.variables.count("measured"), 1u) << "no variable measured";
  int mv = trace.variables["measured"];
  // The conversion and adc_calc each truncate: up to two steps of reference / 1024.
  int tolerance = static_cast<int>(2 * s.voltage * 1000 / 1024) + 1;
  EXPECT_LE(std::abs(mv - static_cast<int>(c.expectedMv)), tolerance) << mv;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AdcSimulation,
    testing::Values(Case{"M32", 0, 1, 0, 1234, 1234}, Case{"M32", 7, 0, 1, 3000, 3000},
                    Case{"M16", 3, 2, 0, 2000, 2000}, Case{"M16", 5, 1, 1, 4321, 4321},
                    Case{"M8", 2, 0, 0, 1650, 1650}, Case{"M8", 6, 2, 1, 100, 100},
                    // The ATmega8's band-gap (1.30 V) and ground inputs.
                    Case{"M8", 14, 1, 0, 0, 1300}, Case{"M8", 14, 1, 1, 0, 1300},
                    Case{"M8", 15, 1, 0, 0, 0}),
    [](const auto& info) {
      const Case& c = info.param;
      return Format("%sChannel%dReference%d%s", c.device, c.channel, c.reference,
                    c.leftAdjust != 0 ? "Left" : "Right");
    });

}  // namespace
}  // namespace megainit::test
