// The USART page inside the main window: ticked on the function-select page, told of
// the crystal, its fragment and call line, the stubs' vectors and GCC heads per device,
// and its record through a settings file and the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/PageAction.h"
#include "peripherals/usart/UsartPage.h"
#include "support/CliRoundTrip.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = UsartPage;

// A plain substring search, so a match may stand anywhere in the text; order is proved only where
// one piece spans several lines.
bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Google Test builds a new fixture for each test, so no tick, crystal or device carries over from
// one test to the next. Both pages are ticked before the body runs, because the tests expect
// port_init and usart_init in the source.
class UsartEndToEnd : public testing::Test {
 protected:
  UsartEndToEnd() {
    bench.Use("PORT");
    bench.Use("串口通信");
  }
  Page& page() { return bench.dialog.page(PageId::kUsart); }
  // A click toggles a box, so this enables the interrupts only when they are still off. Call it
  // once per test.
  void EnableEveryInterrupt() {
    for (int id : {P::kRxcieCheck, P::kUdrieCheck, P::kTxcieCheck}) page().UserClick(id);
  }

  Workbench bench;
};

TEST_F(UsartEndToEnd, RegisteredUnderItsTitleAndToldOfTheCrystal) {
  EXPECT_EQ(bench.dialog.PageByTitle("串口通信"), &page());
  // No crystal has been picked yet, and the figures are those of 8 MHz: 8000000 / (16 * 4096) is
  // 122 bit/s, 8000000 / 16 is 500 Kbit, and UBRR 25 gives 8000000 / (16 * 26) = 19230 bit/s.
  EXPECT_EQ(page().Text(P::kBaudMessage),
            "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为19.230 kbit/s,误差为0.16%");
  bench.PickCrystal("11.0592");
  // Item 6 is 9600. At 11.0592 MHz the divisor is 691200 / 9600 = 72 with no remainder, hence the
  // error of 0.00%.
  page().UserSelect(P::kBaudCombo, 6);
  EXPECT_EQ(page().Text(P::kBaudMessage),
            "可产生的波特率范围为169 bit~ 691.200 Kbit\r最接近的波特率为9.600 kbit/s,误差为0.00%");
  page().UserSelect(P::kModeList, 1);
  // The limit is a quarter of the crystal: 11059200 / 4 = 2764.8 K.
  EXPECT_EQ(page().Text(P::kModeNote), "如果是作为从机,同步频率不应大于2764.800 K");
}

TEST_F(UsartEndToEnd, FragmentAndCallLineInTheSource) {
  bench.PickDialect("ICC");
  page().UserClick(P::kRxenCheck);
  page().UserClick(P::kTxenCheck);
  page().UserSelect(P::kSizeList, 3);
  page().UserSelect(P::kParityList, 0);
  std::string text = bench.Generate();
  // One unbroken piece pins the order of the writes as well as their values. UCSRB is cleared
  // first and gets its enable bits last, after the frame format and the rate are set. Size item 3
  // gives 0x06 in UCSRC, 0x19 is UBRR 25, and 0x18 is RXEN (0x10) with TXEN (0x08).
  EXPECT_TRUE(
      Has(text,
          "}\r\n\r\n\r\n//串口通信初始化\r\nvoid usart_init(void)\r\n{\r\n"
          " UCSRB = 0x00;//禁止中断\r\n UCSRA = 0x00;\r\n UCSRC = BIT(URSEL) | 0x06;\r\n"
          " UBRRL = 0x19;\r\n UBRRH = 0x00;\r\n UCSRB = 0x18;\r\n}\r\n\r\n\r\nvoid init_devices"))
      << text;
  EXPECT_TRUE(Has(text, " port_init();\r\n usart_init();\r\n SEI();"));
  EXPECT_FALSE(Has(text, "函数定义"));
}

std::string GccStub(const char* comment, const char* name, int vector, const char* signal) {
  // The first operand must be a std::string, since two C strings cannot be joined with +.
  return std::string(comment) + "\r\n//#pragma interrupt_handler " + name + ":" +
         std::to_string(vector) + "\r\n//void " + name + "(void)\r\n" + signal + "\r\n{\r\n}\r\n";
}

struct Device {
  const char* name;
  int rx, udre, tx;
  const char* rxSignal;
  const char* udreSignal;
  const char* txSignal;
};

// The ATmega8's avr-libc header knows these vectors only by their old UART names.
const std::vector<Device> kDevices{
    {"M32", 14, 15, 16, "SIGNAL(SIG_USART_RECV)", "SIGNAL(SIG_USART_DATA)",
     "SIGNAL(SIG_USART_TRANS)"},
    {"M16", 12, 13, 14, "SIGNAL(SIG_USART_RECV)", "SIGNAL(SIG_USART_DATA)",
     "SIGNAL(SIG_USART_TRANS)"},
    {"M8", 12, 13, 14, "SIGNAL(SIG_UART_RECV)", "SIGNAL(SIG_UART_DATA)", "SIGNAL(SIG_UART_TRANS)"},
};

// The interrupts are ticked once, before the loop. The same bench then goes through three devices
// and two dialects, so the test also shows that the ticks survive those changes.
TEST_F(UsartEndToEnd, StubsGetTheVectorsAndHeadsOfEachDevice) {
  EnableEveryInterrupt();
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    bench.PickDevice(d.name);
    bench.PickDialect("ICC");
    std::string icc = bench.Generate();
    EXPECT_TRUE(
        Has(icc, "#pragma interrupt_handler usart_rx_isr:" + std::to_string(d.rx) +
                     "\r\nvoid usart_rx_isr(void)\r\n{\r\n}\r\n\r\n\r\n"
                     "//数据寄存器为空中断服务程序\r\n#pragma interrupt_handler "
                     "usart_udre_isr:" +
                     std::to_string(d.udre) +
                     "\r\nvoid usart_udre_isr(void)\r\n{\r\n}\r\n\r\n\r\n"
                     "//串行发送结束中断服务程序\r\n#pragma interrupt_handler usart_tx_isr:" +
                     std::to_string(d.tx) + "\r\n"))
        << icc;
    bench.PickDialect("GCC");
    std::string gcc = bench.Generate();
    EXPECT_TRUE(Has(gcc, GccStub("//串行接收结束中断服务程序", "usart_rx_isr", d.rx, d.rxSignal)))
        << gcc;
    EXPECT_TRUE(
        Has(gcc, GccStub("//数据寄存器为空中断服务程序", "usart_udre_isr", d.udre, d.udreSignal)));
    EXPECT_TRUE(Has(gcc, GccStub("//串行发送结束中断服务程序", "usart_tx_isr", d.tx, d.txSignal)));
  }
}

// show prints what the field holds, typed or picked, not only the selected item.
TEST_F(UsartEndToEnd, CommandLineSavesTheRecordBackAndShowsTheTypedRate) {
  EnableEveryInterrupt();
  page().UserClick(P::kU2xCheck);
  page().UserSelect(P::kStopList, 1);
  // With U2X on at 8 MHz, 1000000 / 26092 is 38.3, so the divisor is 38 and the real rate is 26315
  // bit/s.
  page().UserType(P::kBaudCombo, "26092");
  ExpectCliSaveRoundTrip(bench, "串口通信");

  TempDir dir;
  std::string file = (dir / "usart.avr").string();
  std::string error;
  // An assertion, because the show command below reads this file and would fail for a misleading
  // reason without it.
  ASSERT_TRUE(SaveSettings(bench.dialog, file, &error)) << error;
  CliRun show = RunCli({"show", file, "--page", "串口通信"});
  // No item reads 26092: the list has no selection.
  EXPECT_TRUE(Has(show.out, "\n1011\tlist\t26092\t-1\t1\n")) << show.out;
  // The carriage return inside the message is printed as a backslash and an r, so the label stays
  // on one line of the output.
  EXPECT_TRUE(Has(show.out,
                  "\n1094\tlabel\t可产生的波特率范围为244 bit~ 1000.000 Kbit\\r最接近的波特率为"
                  "26.315 kbit/s,误差为0.86%\t-\t1\n"))
      << show.out;
}

// The command line types into the baud field as the user does; the lists beside it take
// no typing.
TEST_F(UsartEndToEnd, CommandLineActionsTypeIntoTheBaudField) {
  // The order of the actions matters. The typed rate must be checked before the pick replaces it,
  // and the refused action comes last so that the final check can see that it left the field
  // alone.
  for (auto [text, applied] :
       {std::pair{"串口通信:type 1011 26092", true}, std::pair{"串口通信:select 1011 6", true},
        std::pair{"串口通信:type 1009 3", false}}) {
    cli::PageAction action;
    std::string error;
    // The third action parses too; its refusal comes from applying it to a list that is not
    // editable.
    ASSERT_TRUE(cli::ParsePageAction(text, action, error)) << error;
    EXPECT_EQ(cli::ApplyPageAction(bench.dialog, action, error), applied) << text << ": " << error;
    if (std::string(text).ends_with("26092")) {
      EXPECT_EQ(page().Text(P::kBaudCombo), "26092");
      EXPECT_EQ(
          page().Text(P::kBaudMessage),
          "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为26.315 kbit/s,误差为0.86%");
    }
  }
  // Item 6, picked by the second action, is still in the field after the refused third one.
  EXPECT_EQ(page().Text(P::kBaudCombo), "9600");
}

}  // namespace
}  // namespace megainit::test
