// The configuration check on the TWI page: the interface takes SCL and SDA while it is
// enabled, and a bit rate far from the wanted one is reported.
#include <gtest/gtest.h>

#include <string>

#include "check/ConfigCheck.h"
#include "check/PinClaims.h"
#include "peripherals/twi/TwiPage.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

TEST(TwiCheck, EnabledInterfaceTakesSclAndSda) {
  struct Case {
    const char* device;
    std::string scl, sda;
  } cases[] = {{"M32", "PC0", "PC1"}, {"M16", "PC0", "PC1"}, {"M8", "PC5", "PC4"}};
  for (const Case& c : cases) {
    Workbench bench;
    bench.PickDevice(c.device);
    bench.Use("PORT");
    bench.Use("TWI");
    EXPECT_TRUE(CollectPinClaims(bench.dialog).empty()) << c.device;
    bench.dialog.page(PageId::kTwi).UserClick(TwiPage::kEnableCheck);
    std::vector<PinClaim> claims = CollectPinClaims(bench.dialog);
    ASSERT_EQ(claims.size(), 2u) << c.device;
    EXPECT_EQ(PinName(claims[0].pin), c.scl) << c.device;
    EXPECT_EQ(PinName(claims[1].pin), c.sda) << c.device;
    for (const PinClaim& claim : claims) {
      EXPECT_EQ(claim.need, PinNeed::kTaken);
      EXPECT_EQ(claim.control, TwiPage::kEnableCheck);
    }
  }
}

TEST(TwiCheck, FarBitRateIsAWarning) {
  Workbench bench;
  bench.Use("PORT");
  bench.Use("TWI");
  Page& page = bench.dialog.page(PageId::kTwi);
  // The fresh page's 1 KHz lies below the lowest rate at 8 MHz.
  std::vector<Finding> findings = CheckConfiguration(bench.dialog);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(FindingLine(findings[0]),
            "warning\tfigure-error\tTWI\t1082\t能达到的最接近值与要求相差1420.913%(超过5%)");
  page.UserType(TwiPage::kRateEdit, "100");
  EXPECT_TRUE(CheckConfiguration(bench.dialog).empty());
  // The line without an error figure is nothing to report.
  page.UserType(TwiPage::kRateEdit, "0");
  EXPECT_TRUE(CheckConfiguration(bench.dialog).empty());
}

}  // namespace
}  // namespace megainit::test
