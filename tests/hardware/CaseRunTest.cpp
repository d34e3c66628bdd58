// The suite's checks fail when the firmware does not do what the page shows: one
// configuration, its source changed the way a faulty generator would change it, and the
// mismatch each change must raise.
#include "hardware/CaseRun.h"

#include <gtest/gtest.h>

#include "app/SettingsFile.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/usart/UsartPage.h"
#include "support/AvrCompile.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

class CaseRunTest : public testing::Test {
 protected:
  void SetUp() override {
    MEGAINIT_SKIP_WITHOUT_AVR_GCC();
    headers_.emplace("M16", AvrHeader("M16"));
    Make(false);
  }

  // 8 MHz, M16: Timer0 normal mode, clk/64, 1 ms through the overflow handler (TCNT0
  // 0x83), OC0 toggling or not; the USART at 9600 baud.
  void Make(bool toggle) {
    Workbench bench;
    bench.PickDevice("M16");
    bench.Use("PORT");
    bench.Use("Timer0");
    bench.Use("串口通信");
    Page& timer = bench.dialog.page(PageId::kTimer0);
    timer.UserSelect(Timer0Page::kClockList, 3);
    timer.UserSelect(Timer0Page::kUnitList, 1);
    timer.UserType(Timer0Page::kTimeEdit, "1");
    timer.UserClick(Timer0Page::kOverflowCheck);
    if (toggle) timer.UserSelect(Timer0Page::kOutputList, 1);
    bench.dialog.page(PageId::kUsart).UserType(UsartPage::kBaudCombo, "9600");
    made_.file = dir_ / "case.avr";
    made_.pages = {PageId::kPort, PageId::kTimer0, PageId::kUsart};
    ASSERT_TRUE(SaveSettings(bench.dialog, made_.file));
    bench.PickDialect("GCC");
    made_.gccBeforeSave = bench.Generate();
  }

  // A run of the case whose GCC source had `from` replaced by `to`.
  CaseResult RunWith(const std::string& from, const std::string& to) {
    PreparedCase prepared = PrepareCase(made_, headers_);
    std::size_t at = prepared.gcc.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) prepared.gcc.replace(at, from.size(), to);
    CaseResult result = RunCase(prepared, headers_, dir_.path());
    EXPECT_TRUE(result.gcc && result.mainLoop);
    return result;
  }
  static bool Has(const std::vector<Finding>& findings, const std::string& what) {
    for (const Finding& f : findings) {
      if (f.what == what) return true;
    }
    return false;
  }

  TempDir dir_;
  Headers headers_;
  CorpusCase made_;
};

TEST_F(CaseRunTest, TheUnchangedSourceMatches) {
  CaseResult result = RunWith("TCNT0  = 0x83;", "TCNT0  = 0x83;");
  for (const Finding& f : result.findings) ADD_FAILURE() << f.Text();
  EXPECT_GT(result.registers, 0);
  EXPECT_EQ(result.registersMatched, result.registers);
  EXPECT_EQ(result.figuresMatched, 1);
  ASSERT_EQ(result.timings.size(), 1u);
  EXPECT_EQ(result.timings[0].outcome.result, TimingOutcome::Result::kMatched)
      << result.timings[0].outcome.reason;
}

// The square wave of the toggling pin with the handler's reload: OCR0 0xFF toggles it
// every overflow, a period of 2 ms; OCR0 one below the reload (0x82) never does.
TEST_F(CaseRunTest, TheReloadedSquareWave) {
  Make(true);
  CaseResult result = RunWith("OCR0   = 0xFF;", "OCR0   = 0xFF;");
  for (const Finding& f : result.findings) ADD_FAILURE() << f.Text();
  bool measured = false;
  for (const auto& timing : result.timings) {
    if (timing.claim.kind != Figure::kReloadTogglePeriod) continue;
    measured = true;
    EXPECT_EQ(timing.outcome.result, TimingOutcome::Result::kMatched) << timing.outcome.reason;
    EXPECT_NEAR(timing.outcome.observed, 0.002, 0.002 * 0.001);
  }
  EXPECT_TRUE(measured);
  std::vector<Finding> findings = RunWith("OCR0   = 0xFF;", "OCR0   = 0x82;").findings;
  EXPECT_TRUE(Has(findings, "OC0 toggle period with the reload (information box)"));
}

TEST_F(CaseRunTest, EachWrongValueIsFound) {
  struct Fault {
    const char* from;
    const char* to;
    std::vector<const char*> found;
  } faults[] = {
      // A preload one count off: the register, and the interval the handler keeps.
      {"TCNT0 = 0x83;", "TCNT0 = 0x84;", {"overflow interval"}},
      {"TCNT0  = 0x83;//初始值", "TCNT0  = 0x84;//初始值", {"TCNT0"}},
      // clk/256 instead of clk/64: the clock bits and the interval.
      {"TCCR0  = 0x03;//启动", "TCCR0  = 0x04;//启动", {"TCCR0", "overflow interval"}},
      // The overflow enable lost: the bit, and no overflow handler runs.
      {"TIMSK |= 0x01;", "TIMSK |= 0x00;", {"TIMSK", "overflow interval"}},
      // UBRR 52 instead of 51: the baud rate the page names is not the chip's.
      {"UBRRL = 0x33;", "UBRRL = 0x34;", {"nearest baud rate (bit/s)"}},
  };
  for (const Fault& fault : faults) {
    std::vector<Finding> findings = RunWith(fault.from, fault.to).findings;
    for (const char* what : fault.found) {
      EXPECT_TRUE(Has(findings, what)) << fault.from << " -> " << fault.to << ": no " << what;
    }
  }
}

}  // namespace
}  // namespace megainit::test
