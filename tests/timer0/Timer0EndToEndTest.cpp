// The Timer0 page inside the main window: ticked on the function-select page, told of
// the crystal and the device, and its fragment in the generated source.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/timer0/Timer0Page.h"
#include "support/Workbench.h"

namespace megainit {
namespace {

using P = Timer0Page;
constexpr int kTimer0Check = 1029;
constexpr int kPortCheck = 1030;

class Timer0EndToEnd : public testing::Test {
 protected:
  Timer0EndToEnd() {
    bench.dialog.function().UserClick(kTimer0Check);
    bench.dialog.function().UserClick(kPortCheck);
  }
  Page& page() { return bench.dialog.page(PageId::kTimer0); }
  bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
  }

  test::Workbench bench;
};

TEST_F(Timer0EndToEnd, FreshPageAtEightMegahertz) {
  EXPECT_EQ(page().Text(P::kInfoBox), "0 Hz");
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_TRUE(
      Has(text,
          "//定时器T0初始化\r\nvoid timer0_init(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n"
          " TCNT0  = 0x00;//初始值\r\n OCR0   = 0xFF;//匹配值\r\n TIMSK |= 0x00;//中断允许\r\n"
          " TCCR0  = 0x00;//启动定时器\r\n}\r\n\r\n\r\n"))
      << text;
  EXPECT_TRUE(Has(text, " port_init();\r\n timer0_init();\r\n"));
  EXPECT_TRUE(bench.prompter.entries.empty());
}

// The main window's crystal reaches the page; the ISR stubs get the device's vectors.
TEST_F(Timer0EndToEnd, CrystalAndVectorsPerDevice) {
  bench.PickCrystal("16.0000");
  page().UserSelect(P::kClockList, 3);
  page().UserSelect(P::kUnitList, 1);
  page().UserType(P::kTimeEdit, "1");
  page().UserClick(P::kOverflowCheck);
  page().UserClick(P::kCompareCheck);
  EXPECT_EQ(page().Text(P::kTcntEdit), " 0x06");
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_TRUE(Has(text, "#pragma interrupt_handler timer0_comp_isr:11\r\n")) << text;
  EXPECT_TRUE(Has(text, "#pragma interrupt_handler timer0_ovf_isr:12\r\n"));
  EXPECT_TRUE(Has(text, "void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x06;\r\n}\r\n"));

  bench.PickDevice("M16");
  text = bench.Generate();
  EXPECT_TRUE(Has(text, "timer0_comp_isr:20\r\n")) << text;
  EXPECT_TRUE(Has(text, "timer0_ovf_isr:10\r\n"));

  bench.PickDialect("GCC");
  text = bench.Generate();
  EXPECT_TRUE(Has(text, "SIGNAL(SIG_OUTPUT_COMPARE0)\r\n{")) << text;
  EXPECT_TRUE(Has(text, "SIGNAL(SIG_OVERFLOW0)\r\n{\r\n\tTCNT0 = 0x06;"));
}

// On the M8 the device change restricts the page and the source has no compare unit.
TEST_F(Timer0EndToEnd, M8SourceHasNoCompareUnit) {
  page().UserSelect(P::kModeList, 2);
  page().UserClick(P::kCompareCheck);
  page().UserClick(P::kOverflowCheck);
  bench.PickDevice("M8");
  EXPECT_FALSE(page().IsEnabled(P::kModeList));
  bench.PickDialect("GCC");
  std::string text = bench.Generate();
  EXPECT_FALSE(Has(text, "OCR0")) << text;
  EXPECT_FALSE(Has(text, "timer0_comp_isr"));
  EXPECT_FALSE(Has(text, "SIG_OUTPUT_COMPARE0"));
  EXPECT_TRUE(Has(text, "SIGNAL(SIG_OVERFLOW0)"));
  EXPECT_TRUE(Has(text, "\tTIMSK |= 0x01;//中断允许\r\n"));
}

// Without the page ticked its fragment is not asked for, whatever it holds.
TEST_F(Timer0EndToEnd, UntickedPageContributesNothing) {
  page().UserClick(P::kOverflowCheck);
  bench.dialog.function().UserClick(kTimer0Check);
  std::string text = bench.Generate();
  EXPECT_FALSE(Has(text, "timer0"));
}

}  // namespace
}  // namespace megainit
