// Both TWI function families compile and link with avr-gcc on every device, in both
// dialects, with every register bit set.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/twi/TwiPage.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

struct Target {
  const char* device;
  const char* dialect;
  bool interrupt;
};

class TwiCompiles : public testing::TestWithParam<Target> {};

TEST_P(TwiCompiles, WholeFile) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  const Target& t = GetParam();
  Workbench bench;
  bench.PickDevice(t.device);
  bench.PickDialect(t.dialect);
  bench.Use("PORT");
  bench.Use("TWI");
  Page& page = bench.dialog.page(PageId::kTwi);
  for (int id : {TwiPage::kEnableCheck, TwiPage::kAckCheck, TwiPage::kGeneralCallCheck}) {
    page.UserClick(id);
  }
  for (int id = TwiPage::kFirstAddressBox; id <= TwiPage::kLastAddressBox; ++id) page.UserClick(id);
  if (t.interrupt) page.UserClick(TwiPage::kInterruptCheck);
  page.UserSelect(TwiPage::kPrescalerList, 3);
  std::string source = bench.Generate();
  ASSERT_NE(source.find("twi_receive"), std::string::npos);
  EXPECT_EQ(source.find("twi_isr") != std::string::npos, t.interrupt);
  Dialect dialect = std::string(t.dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, t.device, dialect);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

INSTANTIATE_TEST_SUITE_P(AllTargets, TwiCompiles,
                         testing::Values(Target{"M8", "GCC", true}, Target{"M8", "ICC", true},
                                         Target{"M16", "GCC", true}, Target{"M16", "ICC", true},
                                         Target{"M32", "GCC", true}, Target{"M32", "ICC", true},
                                         Target{"M8", "GCC", false}, Target{"M8", "ICC", false},
                                         Target{"M16", "GCC", false}, Target{"M16", "ICC", false},
                                         Target{"M32", "GCC", false}, Target{"M32", "ICC", false}),
                         [](const auto& info) {
                           return std::string(info.param.device) + info.param.dialect +
                                  (info.param.interrupt ? "Interrupt" : "Polling");
                         });

}  // namespace
}  // namespace megainit::test
