// An enabled USART interrupt reaches its handler on every device: with the transmitter
// on and UDRIE set, the data-register-empty interrupt fires at once, and a handler that
// is not attached to its vector would send the chip to the reset vector instead.
#include <gtest/gtest.h>

#include <string>

#include "hardware/SimTrace.h"
#include "peripherals/usart/UsartPage.h"
#include "support/AvrCompile.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

std::string SourceWithDataRegisterEmptyInterrupt(const std::string& device) {
  Workbench bench;
  bench.PickDevice(device);
  bench.Use("PORT");
  bench.Use("串口通信");
  Page& page = bench.dialog.page(PageId::kUsart);
  page.UserClick(UsartPage::kTxenCheck);
  page.UserClick(UsartPage::kUdrieCheck);
  return bench.Generate();
}

// 5 ms at 8 MHz.
SimTrace Simulated(const std::string& source, const std::string& device) {
  TempDir dir;
  AvrCompileResult compiled = CompileWithAvrGcc(source, device, Dialect::kGcc, dir / "u.elf");
  EXPECT_TRUE(compiled.ok) << compiled.output;
  SimOptions options;
  options.budget = options.after = 40000;
  return RunSimulation(dir / "u.elf", McuName(device), 8000000, options);
}

TEST(UsartSim, DataRegisterEmptyInterruptRunsItsHandler) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  MEGAINIT_SKIP_WITHOUT_SIMAVR();
  for (const char* device : {"M8", "M16", "M32"}) {
    SimTrace trace = Simulated(SourceWithDataRegisterEmptyInterrupt(device), device);
    ASSERT_TRUE(trace.ran) << device << ": " << trace.error;
    EXPECT_EQ(trace.restarts.size(), 0u) << device;
  }
}

// The check itself: the same program with the handler left a plain function restarts.
TEST(UsartSim, UnattachedHandlerRestartsTheChip) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  MEGAINIT_SKIP_WITHOUT_SIMAVR();
  std::string source = SourceWithDataRegisterEmptyInterrupt("M8");
  std::size_t head = source.find("SIGNAL(SIG_UART_DATA)");
  ASSERT_NE(head, std::string::npos);
  source.replace(head, 21, "void usart_udre_unattached(void)");
  SimTrace trace = Simulated(source, "M8");
  ASSERT_TRUE(trace.ran) << trace.error;
  EXPECT_GE(trace.restarts.size(), 1u);
}

}  // namespace
}  // namespace megainit::test
