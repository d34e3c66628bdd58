// The generated source compiles and links with avr-gcc on every device, in both
// dialects (ICC through the stand-in headers).
#include <gtest/gtest.h>

#include "support/AvrCompile.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

struct Target {
  const char* device;
  const char* dialect;
};

class PortOnlyCompiles : public ::testing::TestWithParam<Target> {};

TEST_P(PortOnlyCompiles, WithAllBitsSet) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  Workbench bench;
  bench.PickDevice(GetParam().device);
  bench.PickDialect(GetParam().dialect);
  bench.Use("PORT");
  Page& port = bench.dialog.page(PageId::kPort);
  for (int id = 1009; id <= 1072; ++id) {
    if (port.IsEnabled(id)) port.UserClick(id);
  }
  std::string source = bench.Generate();
  ASSERT_FALSE(source.empty());
  Dialect dialect = std::string(GetParam().dialect) == "GCC" ? Dialect::kGcc : Dialect::kIcc;
  AvrCompileResult result = CompileWithAvrGcc(source, GetParam().device, dialect);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output;
}

INSTANTIATE_TEST_SUITE_P(AllTargets, PortOnlyCompiles,
                         ::testing::Values(Target{"M8", "GCC"}, Target{"M16", "GCC"},
                                           Target{"M32", "GCC"}, Target{"M8", "ICC"},
                                           Target{"M16", "ICC"}, Target{"M32", "ICC"}),
                         [](const auto& info) {
                           return std::string(info.param.device) + info.param.dialect;
                         });

// The compile check itself must notice a broken source, or it proves nothing.
TEST(AvrCompileTest, RejectsBrokenSource) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  AvrCompileResult result =
      CompileWithAvrGcc("int main(void) { PORTQ = 1; return 0; }\r\n", "M32", Dialect::kGcc);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.output.find("PORTQ"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace megainit::test
