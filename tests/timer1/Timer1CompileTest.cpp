// Timer1 fragments with all four ISR stubs compile and link with avr-gcc, in every
// waveform mode (the overflow stub differs between normal mode and the others), on
// every device, in every dialect (an ICC compile also builds the isr dialect).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "peripherals/timer1/Timer1Page.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using Target = std::tuple<const char*, const char*, int>;  // device, dialect, mode

class Timer1Compiles : public testing::TestWithParam<Target> {};

TEST_P(Timer1Compiles, WithEveryStub) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  auto [device, dialect, mode] = GetParam();
  Workbench bench;
  bench.PickDevice(device);
  bench.PickDialect(dialect);
  bench.Use("PORT");
  bench.Use("Timer1");
  Page& page = bench.dialog.page(PageId::kTimer1);
  page.UserSelect(Timer1Page::kClockList, 2);
  page.UserSelect(Timer1Page::kModeList, mode);
  page.UserSelect(Timer1Page::kOutputAList, 2);
  page.UserSelect(Timer1Page::kOutputBList, 3);
  for (int id : {Timer1Page::kTicie1Check, Timer1Page::kOcie1aCheck, Timer1Page::kOcie1bCheck,
                 Timer1Page::kToie1Check, Timer1Page::kIcnc1Check}) {
    page.UserClick(id);
  }
  std::string source = bench.Generate();
  for (const char* stub :
       {"timer1_capt_isr", "timer1_compa_isr", "timer1_compb_isr", "timer1_ovf_isr"}) {
    ASSERT_NE(source.find(stub), std::string::npos) << stub;
  }
  Dialect d = std::string(dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, device, d);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

INSTANTIATE_TEST_SUITE_P(AllTargets, Timer1Compiles,
                         testing::Combine(testing::Values("M8", "M16", "M32"),
                                          testing::Values("GCC", "ICC"), testing::Range(0, 16)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + std::get<1>(info.param) +
                                  "Mode" + std::to_string(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace megainit::test
