// Every form of the ADC fragment, with the comparator's in the same source, compiles and
// links with avr-gcc on every device in both dialects, ISR stubs included.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "peripherals/adc/AdcSettings.h"
#include "peripherals/comparator/ComparatorSettings.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// Builds the generated source of four ADC and comparator setups for three devices and two
// dialects, 24 builds in total. Each test picks device and dialect, loads both records into their
// pages, generates the source, checks that the expected functions and ISR stubs are in it, and
// hands it to avr-gcc. The four setups cover the four voltage forms and mix interrupts: both,
// none, both, ADC alone.
struct Variant {
  const char* name;
  AdcSettings adc;
  ComparatorSettings comparator;  // ACBG, ACD, ACIC, ACIE, mode, negative input
};

// Leaves the trigger fields and the start flag at their defaults; the test sets them from the
// variant's index.
AdcSettings Adc(int channel, int reference, int leftAdjust, int interrupt, double volts) {
  AdcSettings s;
  s.channel = channel;
  s.reference = reference;
  s.leftAdjust = leftAdjust;
  s.interrupt = interrupt;
  s.voltage = volts;
  s.enable = 1;
  s.prescaler = 5;
  return s;
}

// On the ATmega8 the differential codes are its reserved, band-gap and GND inputs.
const Variant kVariants[] = {
    {"SingleEnded", Adc(3, 1, 0, 1, 5.0), {0, 0, 0, 1, 2, 4}},
    {"Gain10", Adc(9, 2, 1, 0, 2.56), {1, 1, 1, 0, 3, 0}},
    {"Gain200", Adc(14, 0, 0, 1, 3.3), {0, 0, 0, 1, 0, 8}},
    {"Gain1", Adc(20, 2, 1, 1, 2.56), {0, 0, 0, 0, 1, 1}},
};

using Target = std::tuple<const char*, const char*, int>;  // device, dialect, variant

class AdcCompiles : public testing::TestWithParam<Target> {};

TEST_P(AdcCompiles, WithTheComparator) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  auto [device, dialect, index] = GetParam();
  const Variant& v = kVariants[index];
  Workbench bench;
  // The device comes before the records, because a device change puts the ADC channel back to
  // ADC0.
  bench.PickDevice(device);
  bench.PickDialect(dialect);
  bench.Use("PORT");
  bench.Use("ADC");
  bench.Use("模拟比较器");
  AdcSettings adc = v.adc;
  // Odd variants get auto trigger and even ones a started conversion, while the trigger runs from
  // 7 down to 4.
  adc.autoTrigger = index % 2;
  adc.trigger = 7 - index;
  adc.startConversion = 1 - index % 2;
  bench.dialog.page(PageId::kAdc).ApplySettingsRecord(adc.Pack());
  bench.dialog.page(PageId::kComparator).ApplySettingsRecord(v.comparator.Pack());
  std::string source = bench.Generate();
  // Stops here if a function is absent; a source without it could still compile and prove nothing.
  ASSERT_NE(source.find("unsigned int adc_calc(void)"), std::string::npos);
  ASSERT_NE(source.find("void comparator_init(void)"), std::string::npos);
  EXPECT_EQ(source.find("adc_isr") != std::string::npos, adc.interrupt != 0);
  EXPECT_EQ(source.find("ana_comp_isr") != std::string::npos, v.comparator.interrupt != 0);
  // Has to name the dialect picked on the bench, as it tells the compile helper which one the
  // source is written in.
  Dialect d = std::string(dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, device, d);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

// The range must equal the number of entries in kVariants, since the index is used unchecked.
INSTANTIATE_TEST_SUITE_P(AllTargets, AdcCompiles,
                         testing::Combine(testing::Values("M8", "M16", "M32"),
                                          testing::Values("GCC", "ICC"), testing::Range(0, 4)),
                         [](const auto& info) {
                           // googletest wants unique names of letters, digits and underscores;
                           // this gives names such as M8GCCSingleEnded.
                           return std::string(std::get<0>(info.param)) + std::get<1>(info.param) +
                                  kVariants[std::get<2>(info.param)].name;
                         });

}  // namespace
}  // namespace megainit::test
