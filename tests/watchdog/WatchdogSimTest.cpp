// On the ATmega8 the time-out the page offers is the one the chip runs with: the
// generated program, which never feeds the watchdog, restarts as often as that
// time-out says. (simavr's ATmega16/32 also wants a change-enable sequence before new
// WDP bits, which those chips' data sheets do not; they are not run here.)
#include <gtest/gtest.h>

#include <string>

#include "peripherals/watchdog/WatchdogPage.h"
#include "support/AvrCompile.h"
#include "support/AvrSim.h"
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
    AvrSimRun run = RunInSimavr(dir / "wd.elf", "M8", 1000000, 1.2 * c.timeOut);
    ASSERT_TRUE(run.loaded);
    SCOPED_TRACE(page.SelectedText(WatchdogPage::kPrescalerList));
    EXPECT_GE(run.resets, 1);
    EXPECT_NEAR(run.firstReset, c.timeOut, 0.05 * c.timeOut);
  }
}

}  // namespace
}  // namespace megainit::test
