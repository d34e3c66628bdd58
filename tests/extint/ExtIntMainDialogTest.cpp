// The external interrupts page as the user drives it from the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/extint/ExtIntPage.h"
#include "support/Workbench.h"

namespace megainit {
namespace {

using P = ExtIntPage;

// Control ids on the function page. A page's code enters the source only when its box there is
// ticked.
constexpr int kExtIntCheck = 1009;
constexpr int kPortCheck = 1030;

// The user ticks the two pages and sets INT0 rising, INT1 falling and, where the
// device has it, INT2 rising.
std::string GenerateAllInUse(test::Workbench& bench, const std::string& device,
                             const std::string& dialect) {
  // The device goes first because picking M8 resets and disables the INT2 list; the IsEnabled test
  // below relies on that state.
  bench.PickDevice(device);
  bench.PickDialect(dialect);
  bench.dialog.function().UserClick(kExtIntCheck);
  bench.dialog.function().UserClick(kPortCheck);
  Page& page = bench.dialog.page(PageId::kExtInt);
  page.UserSelect(P::kInt0List, 4);
  page.UserSelect(P::kInt1List, 3);
  if (page.IsEnabled(P::kInt2List)) page.UserSelect(P::kInt2List, 2);
  return bench.Generate();
}

// One device and dialect with the texts its source must and must not hold. Each present text is
// searched for separately, so only the order inside a single string is checked, not the order
// between strings.
struct Target {
  const char* device;
  const char* dialect;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// From the picks 4, 3 and 2: MCUCR is 3 | (2 << 2) = 0x0B, MCUCSR gets 0x40 for a rising INT2, and
// GICR enables the three inputs with 0xE0.
const std::string kIccInit =
    "//外中断初始化\r\nvoid int_init(void)\r\n{\r\n MCUCR |= 0x0B;\r\n MCUCSR|= 0x40;\r\n"
    " GICR  |= 0xE0;\r\n}\r\n\r\n\r\n\r\n\r\n";
// Without INT2 the 0x40 in MCUCSR goes and GICR loses 0x20, so 0xE0 becomes 0xC0; MCUCR is
// unaffected.
const std::string kIccInitM8 =
    "//外中断初始化\r\nvoid int_init(void)\r\n{\r\n MCUCR |= 0x0B;\r\n MCUCSR|= 0x00;\r\n"
    " GICR  |= 0xC0;\r\n}\r\n\r\n\r\n\r\n\r\n";
// One unbroken string, so it also proves that int_init runs after port_init and before interrupts
// are enabled globally.
const std::string kIccCalls = " port_init();\r\n int_init();\r\n SEI();";
const std::string kIccInt0 =
    "//外中断0服务程序\r\n#pragma interrupt_handler int0_isr:2\r\nvoid int0_isr(void)\r\n{\r\n"
    " //外中断0\r\n}\r\n\r\n\r\n";
const std::string kIccInt1 =
    "//外中断1服务程序\r\n#pragma interrupt_handler int1_isr:3\r\nvoid int1_isr(void)\r\n{\r\n"
    " //外中断1\r\n}\r\n\r\n\r\n";

std::string GccStub(int n, int vector, const char* signal) {
  std::string d = std::to_string(n);
  return "//外中断" + d + "服务程序\r\n//#pragma interrupt_handler int" + d +
         "_isr:" + std::to_string(vector) + "\r\n//void int" + d + "_isr(void)\r\n" + signal +
         "\r\n{\r\n\t//外中断" + d + "\r\n}\r\n";
}

const std::string kGccInit = "\tMCUCR |= 0x0B;\r\n\tMCUCSR|= 0x40;\r\n\tGICR  |= 0xE0;\r\n";
const std::string kGccCalls = "\tport_init();\r\n\tint_init();\r\n\tsei();";

const std::vector<Target> kTargets{
    {"M32",
     "ICC",
     {kIccInit + kIccInt0 + kIccInt1 +
          "//外中断2服务程序\r\n#pragma interrupt_handler int2_isr:4\r\nvoid int2_isr(void)\r\n"
          "{\r\n //外中断2\r\n}\r\n\r\n\r\n",
      kIccCalls},
     {}},
    {"M16",
     "ICC",
     {kIccInit + kIccInt0 + kIccInt1 +
          "//外中断2服务程序\r\n#pragma interrupt_handler int2_isr:19\r\nvoid int2_isr(void)\r\n"
          "{\r\n //外中断2\r\n}\r\n\r\n\r\n",
      kIccCalls},
     {}},
    {"M8", "ICC", {kIccInitM8 + kIccInt0 + kIccInt1 + "void init_devices", kIccCalls}, {"int2"}},
    {"M32",
     "GCC",
     {kGccInit, GccStub(0, 2, "SIGNAL(SIG_INTERRUPT0)"), GccStub(1, 3, "SIGNAL(SIG_INTERRUPT1)"),
      GccStub(2, 4, "SIGNAL(SIG_INTERRUPT2)"), kGccCalls},
     {"\n#pragma"}},
    {"M16",
     "GCC",
     {kGccInit, GccStub(0, 2, "SIGNAL(SIG_INTERRUPT0)"), GccStub(1, 3, "SIGNAL(SIG_INTERRUPT1)"),
      GccStub(2, 19, "SIGNAL(SIG_INTERRUPT2)"), kGccCalls},
     {"\n#pragma"}},
    {"M8",
     "GCC",
     {"\tMCUCR |= 0x0B;\r\n\tMCUCSR|= 0x00;\r\n\tGICR  |= 0xC0;\r\n",
      GccStub(0, 2, "SIGNAL(SIG_INTERRUPT0)"), GccStub(1, 3, "SIGNAL(SIG_INTERRUPT1)"), kGccCalls},
     {"int2", "SIG_INTERRUPT2", "\n#pragma"}},
};

class ExtIntInMainDialog : public testing::TestWithParam<Target> {};

TEST_P(ExtIntInMainDialog, SourceHoldsTheFragmentAndTheCallLine) {
  const Target& t = GetParam();
  test::Workbench bench;
  std::string source = GenerateAllInUse(bench, t.device, t.dialect);
  for (const std::string& text : t.present) {
    EXPECT_NE(source.find(text), std::string::npos) << "missing:\n" << text << "\nin:\n" << source;
  }
  for (const std::string& text : t.absent) {
    EXPECT_EQ(source.find(text), std::string::npos) << "unexpected: " << text;
  }
  // Generating with valid picks must not raise a message to the user.
  EXPECT_TRUE(bench.prompter.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(AllTargets, ExtIntInMainDialog, testing::ValuesIn(kTargets),
                         [](const auto& info) {
                           // Gives names such as M32ICC; device and dialect together keep them
                           // unique, which the test framework requires.
                           return std::string(info.param.device) + info.param.dialect;
                         });

TEST(ExtIntInMainDialog, PageIsRegisteredUnderItsTitleAndFollowsTheDeviceList) {
  test::Workbench bench;
  Page& page = bench.dialog.page(PageId::kExtInt);
  EXPECT_EQ(bench.dialog.PageByTitle("外中断"), &page);
  EXPECT_EQ(page.Text(P::kInt2Box), "GICR&=~BIT(INT2);");  // created at start-up

  // A non-zero choice is needed first, or the reset by M8 would go unnoticed. Going on to M16
  // enables the list again but does not bring the old choice back.
  page.UserSelect(P::kInt2List, 2);
  bench.PickDevice("M8");
  EXPECT_FALSE(page.IsEnabled(P::kInt2List));
  EXPECT_EQ(page.Selection(P::kInt2List), 0);
  bench.PickDevice("M16");
  EXPECT_TRUE(page.IsEnabled(P::kInt2List));
  EXPECT_EQ(page.Selection(P::kInt2List), 0);
}

// Without its box ticked the page contributes nothing, and its values survive.
TEST(ExtIntInMainDialog, UntickedPageContributesNothing) {
  test::Workbench bench;
  bench.dialog.function().UserClick(kPortCheck);
  bench.dialog.page(PageId::kExtInt).UserSelect(P::kInt0List, 1);
  std::string source = bench.Generate();
  // An empty source would satisfy both searches below, so it has to be ruled out first.
  ASSERT_FALSE(source.empty());
  EXPECT_EQ(source.find("int_init"), std::string::npos);
  EXPECT_EQ(source.find("int0_isr"), std::string::npos);
  EXPECT_EQ(bench.dialog.page(PageId::kExtInt).Selection(P::kInt0List), 1);
}

// A record that asks for INT2 on the ATmega8 (as a hand-edited file can) is shown as
// loaded, but the source has no INT2 enable, no ISC2 bit and no INT2 stub.
TEST(ExtIntInMainDialog, M8NeverGetsInt2FromALoadedRecord) {
  test::Workbench bench;
  bench.PickDevice("M8");
  bench.PickDialect("ICC");
  bench.dialog.function().UserClick(kExtIntCheck);
  bench.dialog.function().UserClick(kPortCheck);
  Page& page = bench.dialog.page(PageId::kExtInt);
  // Applied after the device was picked, so the M8 reset has already happened and index 2 stays in
  // the list. Generation must therefore drop INT2 by itself.
  page.ApplySettingsRecord(ExtIntSettings{0, 0, 2}.Pack());
  EXPECT_EQ(page.Text(P::kInt2Box), "MCUCSR|=BIT(ISC2);");
  std::string source = bench.Generate();
  // The three lines are matched as one block: INT0 and INT1 are unused here, so any non-zero value
  // could only come from the INT2 request.
  EXPECT_NE(source.find(" MCUCR |= 0x00;\r\n MCUCSR|= 0x00;\r\n GICR  |= 0x00;\r\n"),
            std::string::npos);
  EXPECT_EQ(source.find("int2_isr"), std::string::npos);
}

}  // namespace
}  // namespace megainit
