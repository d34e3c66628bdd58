// The watchdog and EEPROM page inside the main window: the call line only while the
// watchdog is enabled, its declarations after those of earlier pages, its stub's vector
// per device and dialect, and its record through the command line.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/twi/TwiPage.h"
#include "peripherals/watchdog/WatchdogPage.h"
#include "support/CliRoundTrip.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = WatchdogPage;

// The search is for an exact substring, so the line breaks and indentation inside a piece count as
// part of each expectation.
bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Each test gets a fresh bench with PORT and the watchdog page in use and ICC chosen, so ticks
// made by one test never reach the next.
class WatchdogEndToEnd : public testing::Test {
 protected:
  WatchdogEndToEnd() {
    bench.Use("PORT");
    bench.Use("看门狗与E2ROM");
    bench.PickDialect("ICC");
  }
  Page& page() { return bench.dialog.page(PageId::kWatchdog); }

  Workbench bench;
};

TEST_F(WatchdogEndToEnd, CallLineOnlyWhileTheWatchdogIsEnabled) {
  bench.Use("外中断");
  std::string text = bench.Generate();
  // One unbroken string: int_init directly followed by SEI leaves no room for a call in between.
  EXPECT_TRUE(Has(text, " port_init();\r\n int_init();\r\n SEI();")) << text;
  EXPECT_FALSE(Has(text, "watchdog_init"));

  // The EEPROM functions do not depend on the enable box: ticking read alone adds its function but
  // no call line.
  page().UserClick(P::kReadCheck);
  text = bench.Generate();
  EXPECT_FALSE(Has(text, "watchdog_init"));
  EXPECT_TRUE(Has(text, "uchar e2prom_read(uint addr)  \r\n{"));

  page().UserClick(P::kEnableCheck);
  // Item 7 is added to the enable bit: 0x08 + 7 = 0x0F, the value expected in WDTCR below.
  page().UserSelect(P::kPrescalerList, 7);
  text = bench.Generate();
  EXPECT_TRUE(Has(text, " int_init();\r\n watchdog_init();\r\n SEI();//开全局中断")) << text;
  EXPECT_TRUE(Has(text, " WDTCR = 0x0F;//使能看门狗\r\n"));
  // The prescaler kept while the watchdog is off brings back neither.
  page().UserClick(P::kEnableCheck);
  text = bench.Generate();
  EXPECT_FALSE(Has(text, "watchdog_init"));
  EXPECT_TRUE(bench.prompter.entries.empty());
}

// The fixture puts the watchdog page in use before TWI is added here, yet the TWI declarations
// must come first: generation order decides, not the order of use.
TEST_F(WatchdogEndToEnd, DeclarationsFollowTheGenerationOrder) {
  bench.Use("TWI");
  // Only the multi-byte box is ticked; e2prom_write is declared below because that box forces it
  // on.
  page().UserClick(P::kWritesCheck);
  bench.dialog.page(PageId::kTwi).UserClick(TwiPage::kInterruptCheck);
  std::string text = bench.Generate();
  // A single contiguous piece, so a missing, extra or reordered declaration breaks the match.
  EXPECT_TRUE(Has(text,
                  "/*------函数定义------*/\r\nvoid twi_start(void);\r\nvoid twi_stop(void);\r\n"
                  "void twi_to_write(void);\r\nvoid twi_to_read(void);\r\n"
                  "void twi_send(uchar data);\r\nvoid twi_receive(void);\r\n"
                  "void e2prom_write(uint addr,uchar wData);\r\n"
                  "void e2prom_writes(uint addr, uchar *ptr, uint size);\r\n\r\n\r\n\r\n\r\n"))
      << text;
  // The line break and brace after each header pick out the definition, since a declaration ends
  // in a semicolon.
  EXPECT_LT(text.find("void e2prom_write(uint addr,uchar wData)\r\n{"),
            text.find("void e2prom_writes(uint addr, uchar *ptr, uint size)\r\n{"));
}

TEST_F(WatchdogEndToEnd, ReadyStubAndSequencePerDevice) {
  // The boxes are ticked once, before the loop, so they must also survive each change of device
  // and dialect.
  page().UserClick(P::kReadyIsrCheck);
  page().UserClick(P::kWriteCheck);
  page().UserClick(P::kEnableCheck);
  struct Case {
    const char* device;
    const char* pragma;
    // True where a line writing 0x18 to WDTCR must come before the real value; of these three
    // devices only M8 has it.
    bool sequence;
  } cases[] = {{"M32", "eeprom_ready_isr:18\r\n", false},
               {"M16", "eeprom_ready_isr:16\r\n", false},
               {"M8", "eeprom_ready_isr:16\r\n", true}};
  for (const Case& c : cases) {
    bench.PickDevice(c.device);
    bench.PickDialect("ICC");
    std::string icc = bench.Generate();
    EXPECT_TRUE(Has(icc, std::string("#pragma interrupt_handler ") + c.pragma)) << c.device;
    EXPECT_EQ(Has(icc, " WDTCR = 0x18;//M8须先同时置WDCE与WDE"), c.sequence) << c.device;
    bench.PickDialect("GCC");
    std::string gcc = bench.Generate();
    EXPECT_TRUE(Has(gcc, std::string("//#pragma interrupt_handler ") + c.pragma +
                             "//void eeprom_ready_isr(void)\r\nSIGNAL(SIG_EEPROM_READY)\r\n{"))
        << c.device << gcc;
    // SREG is saved before cli() because cli() clears the interrupt flag that the saved copy has
    // to hold.
    EXPECT_TRUE(
        Has(gcc, "\tsreg=SREG;\r\n\tcli();//置EEMWE后须在4个周期内置EEWE,其间不能被中断\r\n"));
    EXPECT_TRUE(Has(gcc, "\tWDR();//喂狗 \r\n"));
  }
}

// Only reads is ticked, not read, so the state sent round also holds a box that was forced on,
// next to prescaler item 5 and the write and ready boxes.
TEST_F(WatchdogEndToEnd, SavedByTheCommandLineLoadsBack) {
  bench.PickDevice("M8");
  page().UserClick(P::kEnableCheck);
  page().UserSelect(P::kPrescalerList, 5);
  page().UserClick(P::kReadsCheck);
  page().UserClick(P::kWriteCheck);
  page().UserClick(P::kReadyIsrCheck);
  ExpectCliSaveRoundTrip(bench, "看门狗与E2ROM");
}

}  // namespace
}  // namespace megainit::test
