// On the ATmega8 the time-out the page offers is the one the chip runs with: the
// generated program, which never feeds the watchdog, restarts as often as that
// time-out says. (simavr's ATmega16/32 also wants a change-enable sequence before new
// WDP bits, which those chips' data sheets do not; they are not run here.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hardware/SimTrace.h"
#include "peripherals/watchdog/WatchdogPage.h"
#include "support/AvrCompile.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

TEST(WatchdogSim, M8RestartsAtTheChosenTimeOut) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  MEGAINIT_SKIP_WITHOUT_SIMAVR();
  struct Case {
    int item;
    double timeOut;  // seconds, as the item says
  } cases[] = {{0, 0.0163}, {1, 0.0325}, {2, 0.065}, {3, 0.130}, {7, 2.08}};
  for (const Case& c : cases) {
    Workbench bench;
    bench.PickDevice("M8");
    bench.Use("PORT");
    bench.Use("看门狗与E2ROM");
    Page& page = bench.dialog.page(PageId::kWatchdog);
    page.UserClick(WatchdogPage::kEnableCheck);
    page.UserSelect(WatchdogPage::kPrescalerList, c.item);
    TempDir dir;
    AvrCompileResult compiled =
        CompileWithAvrGcc(bench.Generate(), "M8", Dialect::kGcc, dir / "wd.elf");
    ASSERT_TRUE(compiled.ok) << compiled.output;
    constexpr std::uint32_t kHz = 1000000;
    SimOptions options;
    options.budget = static_cast<std::uint64_t>(1.2 * c.timeOut * kHz);
    options.after = options.budget;
    SimTrace trace = RunSimulation(dir / "wd.elf", McuName("M8"), kHz, options);
    ASSERT_TRUE(trace.ran) << trace.error;
    SCOPED_TRACE(page.SelectedText(WatchdogPage::kPrescalerList));
    ASSERT_GE(trace.restarts.size(), 1u);
    EXPECT_NEAR(static_cast<double>(trace.restarts[0]) / kHz, c.timeOut, 0.05 * c.timeOut);
  }
}

}  // namespace
}  // namespace megainit::test
