// The source with every external interrupt in use compiles and links with avr-gcc.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/extint/ExtIntPage.h"
#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit {
namespace {

using P = ExtIntPage;

struct Target {
  const char* device;
  const char* dialect;
};

class ExtIntCompiles : public testing::TestWithParam<Target> {
 protected:
  // Ticks the page and PORT, applies the device and dialect and returns the source.
  std::string Generate(const ExtIntSettings* loaded) {
    bench_.PickDevice(GetParam().device);
    bench_.PickDialect(GetParam().dialect);
    bench_.Use("外中断");
    bench_.Use("PORT");
    Page& page = bench_.dialog.page(PageId::kExtInt);
    if (loaded != nullptr) {
      page.ApplySettingsRecord(loaded->Pack());
    } else {
      page.UserSelect(P::kInt0List, 2);
      page.UserSelect(P::kInt1List, 4);
      if (page.IsEnabled(P::kInt2List)) page.UserSelect(P::kInt2List, 2);
    }
    return bench_.Generate();
  }
  void ExpectCompiles(const std::string& source) {
    ASSERT_NE(source.find("int1_isr"), std::string::npos);
    test::Dialect dialect =
        std::string(GetParam().dialect) == "GCC" ? test::Dialect::kGcc : test::Dialect::kIcc;
    test::AvrCompileResult result = test::CompileWithAvrGcc(source, GetParam().device, dialect);
    EXPECT_TRUE(result.ok) << result.command << "\n" << result.output;
  }

  test::Workbench bench_;
};

TEST_P(ExtIntCompiles, EveryInterruptInUse) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  ExpectCompiles(Generate(nullptr));
}

// On the ATmega8 this is the record that asks for the missing INT2.
TEST_P(ExtIntCompiles, EveryInterruptInALoadedRecord) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  ExtIntSettings all{1, 3, 1};
  ExpectCompiles(Generate(&all));
}

INSTANTIATE_TEST_SUITE_P(AllTargets, ExtIntCompiles,
                         testing::Values(Target{"M8", "GCC"}, Target{"M16", "GCC"},
                                         Target{"M32", "GCC"}, Target{"M8", "ICC"},
                                         Target{"M16", "ICC"}, Target{"M32", "ICC"}),
                         [](const auto& info) {
                           return std::string(info.param.device) + info.param.dialect;
                         });

}  // namespace
}  // namespace megainit
