// A committed settings file with both serial pages in use on the ATmega8 (renumbered
// vectors, the UART handler names) and the sources it must give in both dialects.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

const std::string kFixture = std::string(MEGAINIT_TEST_DATA) + "/settings/serial-m8.avr";

std::string Expected(const char* dialect) {
  return ReadBytes(std::string(MEGAINIT_TEST_DATA) + "/expected/serial-m8-" + dialect + ".c");
}

// What the fixture was saved from: at 11.0592 MHz an SPI master, mode 1, factor 16, low
// bit first, with its interrupt; the USART at 115200 bit/s, 8N1, both directions and
// all three interrupts.
void Configure(Workbench& bench) {
  bench.PickCrystal("11.0592");
  bench.PickDevice("M8");
  bench.Use("PORT");
  bench.Use("SPI");
  bench.Use("串口通信");
  Page& spi = bench.dialog.page(PageId::kSpi);
  for (int id : {SpiPage::kEnableCheck, SpiPage::kInterruptCheck, SpiPage::kMasterRadio,
                 SpiPage::kLowFirstRadio}) {
    spi.UserClick(id);
  }
  spi.UserSelect(SpiPage::kModeList, 1);
  spi.UserSelect(SpiPage::kPrescalerList, 1);
  Page& usart = bench.dialog.page(PageId::kUsart);
  for (int id : {UsartPage::kRxenCheck, UsartPage::kTxenCheck, UsartPage::kRxcieCheck,
                 UsartPage::kTxcieCheck, UsartPage::kUdrieCheck}) {
    usart.UserClick(id);
  }
  usart.UserSelect(UsartPage::kParityList, 0);
  usart.UserSelect(UsartPage::kSizeList, 3);
  usart.UserType(UsartPage::kBaudCombo, "115200");
}

std::string Shown(MainDialog& dialog) {
  std::ostringstream out;
  for (const char* title : {"SPI", "串口通信"})
    cli::ShowPage(title, *dialog.PageByTitle(title), out);
  return out.str();
}

TEST(SerialFixture, GivesTheExpectedSourceInBothDialects) {
  ASSERT_NE(Expected("gcc").find("SIGNAL(SIG_UART_RECV)\r\n{"), std::string::npos);
  ASSERT_NE(Expected("icc").find("\r\n SPCR = 0xF5;\r\n SPSR = 0x00;\r\n"), std::string::npos);
  Workbench made;
  Configure(made);
  Workbench loaded;
  LoadReport report = LoadSettingsFromDialog(loaded.dialog, kFixture);
  EXPECT_TRUE(report.Complete());
  EXPECT_EQ(Shown(loaded.dialog), Shown(made.dialog));
  for (const char* dialect : {"gcc", "icc"}) {
    std::string upper = dialect == std::string("gcc") ? "GCC" : "ICC";
    made.PickDialect(upper);
    loaded.PickDialect(upper);
    EXPECT_EQ(made.Generate(), Expected(dialect)) << dialect;
    EXPECT_EQ(loaded.Generate(), Expected(dialect)) << dialect;
    CliRun run = RunCli({"generate", kFixture, "--dialect", dialect});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Expected(dialect)) << dialect;
  }
}

}  // namespace
}  // namespace megainit::test
