// Timer0 fragments with their ISR stubs compile and link with avr-gcc on every device,
// in both dialects; on the ATmega8 even a record that asks for every option.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/timer0/Timer0Page.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

struct Target {
  const char* device;
  const char* dialect;
  int mode;  // with every option of that mode the device offers
};

class Timer0Compiles : public testing::TestWithParam<Target> {};

TEST_P(Timer0Compiles, WithStubs) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  const Target& t = GetParam();
  Workbench bench;
  bench.PickDevice(t.device);
  bench.PickDialect(t.dialect);
  bench.Use("PORT");
  bench.Use("Timer0");
  Page& page = bench.dialog.page(PageId::kTimer0);
  if (std::string(t.device) == "M8") {
    // What only a hand-edited file can hold on the M8: every bit set.
    Timer0Settings s;
    s.clockSource = 5;
    s.outputAction = 3;
    s.mode = t.mode;
    s.tcnt = 0x83;
    s.ocr = 0x82;
    s.overflowInt = 1;
    s.compareInt = 1;
    s.forceCompare = 1;
    page.ApplySettingsRecord(s.Pack());
  } else {
    page.UserSelect(Timer0Page::kModeList, t.mode);
    page.UserSelect(Timer0Page::kClockList, 3);
    page.UserSelect(Timer0Page::kOutputList, 1);
    if (page.IsEnabled(Timer0Page::kForceCheck)) page.UserClick(Timer0Page::kForceCheck);
  }
  if (!page.IsChecked(Timer0Page::kOverflowCheck)) page.UserClick(Timer0Page::kOverflowCheck);
  if (page.IsEnabled(Timer0Page::kCompareCheck) && !page.IsChecked(Timer0Page::kCompareCheck)) {
    page.UserClick(Timer0Page::kCompareCheck);
  }
  std::string source = bench.Generate();
  ASSERT_NE(source.find("timer0_init"), std::string::npos);
  EXPECT_NE(source.find("timer0_ovf_isr"), std::string::npos);
  Dialect dialect = std::string(t.dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, t.device, dialect);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

INSTANTIATE_TEST_SUITE_P(AllTargets, Timer0Compiles,
                         testing::Values(Target{"M8", "GCC", 2}, Target{"M8", "ICC", 2},
                                         Target{"M8", "GCC", 3}, Target{"M16", "GCC", 2},
                                         Target{"M16", "ICC", 2}, Target{"M32", "GCC", 2},
                                         Target{"M32", "ICC", 2}, Target{"M32", "GCC", 3},
                                         Target{"M16", "ICC", 1}),
                         [](const auto& info) {
                           return std::string(info.param.device) + info.param.dialect + "Mode" +
                                  std::to_string(info.param.mode);
                         });

}  // namespace
}  // namespace megainit::test
