// Both TWI function families, with every piece of the watchdog and EEPROM fragment
// beside them, compile and link with avr-gcc on every device, in both dialects.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/twi/TwiPage.h"
#include "peripherals/watchdog/WatchdogPage.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// One combination to compile. The two strings are handed to the window's device and dialect
// pickers as they are, and also make up the test's name.
struct Target {
  const char* device;
  const char* dialect;
  bool interrupt;  // the TWI family
};

// Holds no state: each combination builds its own window, so clicks from one never reach another.
class TwiCompiles : public testing::TestWithParam<Target> {};

// Switches on as much as possible through the pages, generates the source, makes sure the wanted
// pieces are in it, and only then compiles it.
TEST_P(TwiCompiles, WithEveryEepromPiece) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  const Target& t = GetParam();
  Workbench bench;
  bench.PickDevice(t.device);
  bench.PickDialect(t.dialect);
  for (const char* title : {"PORT", "TWI", "看门狗与E2ROM"}) bench.Use(title);
  Page& twi = bench.dialog.page(PageId::kTwi);
  for (int id : {TwiPage::kEnableCheck, TwiPage::kAckCheck, TwiPage::kGeneralCallCheck}) {
    twi.UserClick(id);
  }
  // The loop relies on the seven address boxes having consecutive ids. With the general call box
  // clicked above, TWAR becomes 0xFF.
  for (int id = TwiPage::kFirstAddressBox; id <= TwiPage::kLastAddressBox; ++id) twi.UserClick(id);
  // This one click decides between the two families; without it the polling functions are
  // generated.
  if (t.interrupt) twi.UserClick(TwiPage::kInterruptCheck);
  twi.UserSelect(TwiPage::kPrescalerList, 3);
  Page& dog = bench.dialog.page(PageId::kWatchdog);
  for (int id : {WatchdogPage::kEnableCheck, WatchdogPage::kReadyIsrCheck,
                 WatchdogPage::kReadsCheck, WatchdogPage::kWritesCheck}) {
    dog.UserClick(id);
  }
  dog.UserSelect(WatchdogPage::kPrescalerList, 6);

  std::string source = bench.Generate();
  // twi_isr must be present exactly when the interrupt family was asked for, so a wrong family
  // fails in both directions.
  EXPECT_EQ(source.find("twi_isr") != std::string::npos, t.interrupt);
  for (const char* name :
       {"twi_receive", "watchdog_init(void)", "eeprom_ready_isr", "e2prom_read(uint addr)",
        "e2prom_write(uint addr,uchar wData)", "e2prom_reads", "e2prom_writes"}) {
    // Checked before compiling, since source that lacks a piece could still compile and link.
    ASSERT_NE(source.find(name), std::string::npos) << name;
  }
  // The dialect is a C string; wrapping it compares the characters and not the pointers. Anything
  // but GCC is compiled as ICC.
  Dialect dialect = std::string(t.dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, t.device, dialect);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

// Three devices, two dialects and two families give 12 combinations.
INSTANTIATE_TEST_SUITE_P(AllTargets, TwiCompiles,
                         testing::Values(Target{"M8", "GCC", true}, Target{"M8", "ICC", true},
                                         Target{"M16", "GCC", true}, Target{"M16", "ICC", true},
                                         Target{"M32", "GCC", true}, Target{"M32", "ICC", true},
                                         Target{"M8", "GCC", false}, Target{"M8", "ICC", false},
                                         Target{"M16", "GCC", false}, Target{"M16", "ICC", false},
                                         Target{"M32", "GCC", false}, Target{"M32", "ICC", false}),
                         [](const auto& info) {
                           // gtest needs names that are unique and made of letters, digits or
                           // underscores, such as M8GCCInterrupt.
                           return std::string(info.param.device) + info.param.dialect +
                                  (info.param.interrupt ? "Interrupt" : "Polling");
                         });

}  // namespace
}  // namespace megainit::test
