// Every piece of the watchdog and EEPROM fragment compiles and links with avr-gcc on
// every device, in both dialects.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/watchdog/WatchdogPage.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// Both names go to the bench's pickers as they stand and also form the test's name.
struct Target {
  const char* device;
  const char* dialect;
};

class WatchdogCompiles : public testing::TestWithParam<Target> {};

TEST_P(WatchdogCompiles, EveryPiece) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  const Target& t = GetParam();
  Workbench bench;
  bench.PickDevice(t.device);
  bench.PickDialect(t.dialect);
  bench.Use("PORT");
  bench.Use("看门狗与E2ROM");
  Page& page = bench.dialog.page(PageId::kWatchdog);
  // The single-byte read and write boxes are left alone: ticking the block functions must bring
  // those two in, and the name check below confirms it.
  for (int id : {WatchdogPage::kEnableCheck, WatchdogPage::kReadyIsrCheck,
                 WatchdogPage::kReadsCheck, WatchdogPage::kWritesCheck}) {
    page.UserClick(id);
  }
  page.UserSelect(WatchdogPage::kPrescalerList, 6);
  std::string source = bench.Generate();
  // Without this check a source that lacked a piece could still compile and the test would pass.
  // The parameter lists keep e2prom_read and e2prom_write from being found inside the names of the
  // block functions.
  for (const char* name :
       {"watchdog_init(void)", "eeprom_ready_isr", "e2prom_read(uint addr)",
        "e2prom_write(uint addr,uchar wData)", "e2prom_reads", "e2prom_writes"}) {
    ASSERT_NE(source.find(name), std::string::npos) << name;
  }
  // The bench takes the dialect by name and the compiler helper as an enum; a name other than GCC
  // counts as ICC.
  Dialect dialect = std::string(t.dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, t.device, dialect);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

INSTANTIATE_TEST_SUITE_P(AllTargets, WatchdogCompiles,
                         testing::Values(Target{"M8", "GCC"}, Target{"M8", "ICC"},
                                         Target{"M16", "GCC"}, Target{"M16", "ICC"},
                                         Target{"M32", "GCC"}, Target{"M32", "ICC"}),
                         [](const auto& info) {
                           // Gives names such as M8GCC, made of letters and digits as Google Test
                           // requires.
                           return std::string(info.param.device) + info.param.dialect;
                         });

}  // namespace
}  // namespace megainit::test
