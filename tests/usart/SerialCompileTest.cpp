// The SPI and USART fragments with every ISR stub compile and link with avr-gcc on every
// device, in both dialects; -Werror makes a handler head the device's avr-libc does not
// know (a plain function, never attached to its vector) an error.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/spi/SpiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

class SerialPagesCompile : public testing::TestWithParam<CompileTarget> {
 protected:
  void SetUp() override { MEGAINIT_SKIP_WITHOUT_AVR_GCC(); }
  SerialPagesCompile() {
    bench.PickDevice(GetParam().device);
    bench.PickDialect(GetParam().dialect);
    bench.Use("PORT");
  }
  void ExpectCompiles(const std::string& source) {
    AvrCompileResult result =
        CompileWithAvrGcc(source, GetParam().device, GetParam().dialectKind());
    EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
  }

  Workbench bench;
};

TEST_P(SerialPagesCompile, SpiWithAndWithoutItsStub) {
  bench.Use("SPI");
  Page& spi = bench.dialog.page(PageId::kSpi);
  for (int id : {SpiPage::kEnableCheck, SpiPage::kDoubleSpeedCheck, SpiPage::kMasterRadio,
                 SpiPage::kLowFirstRadio}) {
    spi.UserClick(id);
  }
  spi.UserSelect(SpiPage::kModeList, 3);
  std::string plain = bench.Generate();
  ASSERT_NE(plain.find("spi_read"), std::string::npos);
  ExpectCompiles(plain);
  spi.UserClick(SpiPage::kInterruptCheck);
  std::string withStub = bench.Generate();
  ASSERT_NE(withStub.find("spi_stc_isr"), std::string::npos);
  ExpectCompiles(withStub);
}

TEST_P(SerialPagesCompile, UsartWithEveryStub) {
  bench.Use("串口通信");
  Page& usart = bench.dialog.page(PageId::kUsart);
  for (int id : {UsartPage::kRxcieCheck, UsartPage::kTxcieCheck, UsartPage::kUdrieCheck,
                 UsartPage::kRxenCheck, UsartPage::kTxenCheck, UsartPage::kU2xCheck,
                 UsartPage::kMpcmCheck}) {
    usart.UserClick(id);
  }
  usart.UserType(UsartPage::kBaudCombo, "300");  // UBRRH in use
  std::string source = bench.Generate();
  for (const char* stub : {"usart_rx_isr", "usart_udre_isr", "usart_tx_isr"}) {
    ASSERT_NE(source.find(stub), std::string::npos) << stub;
  }
  ExpectCompiles(source);
}

INSTANTIATE_TEST_SUITE_P(AllTargets, SerialPagesCompile, testing::ValuesIn(kEveryTarget),
                         TargetName);

}  // namespace
}  // namespace megainit::test
