// The analog comparator page: its fragment from the record, and the page in the window.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/comparator/ComparatorCode.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = ComparatorPage;

// The last line is left open here: whatever Init inserts must begin with the line break that ends
// it.
constexpr const char* kHead =
    "//模拟比较器初始化\r\nvoid comparator_init(void)\r\n{\r\n ACSR &= "
    "~BIT(ACIE);//确保修改时不产生中断";
// The number is the ATmega32's; once the device is M8 the generated file has 17 in its place.
constexpr const char* kStub =
    "//模拟比较中断函数\r\n#pragma interrupt_handler ana_comp_isr:19\r\nvoid ana_comp_isr(void)\r\n"
    "{\r\n //通过判断ACO位来知道比较结果\r\n}\r\n\r\n\r\n";

// The channel is the text of two hex digits. The leading break closes kHead's open line, and the
// last one lets the ACSR line follow directly.
std::string Multiplexer(const char* channel) {
  return std::string(
             "\r\n SFIOR |= BIT(ACME);//多路复用器使能\r\n ADCSRA&=~BIT(ADEN);//禁止AD转换\r\n") +
         " ADMUX  = (ADMUX & 0xf8)|0x" + channel + ";//选择ADC通道作为负极输入\r\n";
}
// Pass a bare line break as the insertion when the negative input is AIN1, or the text of
// Multiplexer when it is an ADC channel.
std::string Init(const std::string& insertion, const char* acsr) {
  return kHead + insertion + " ACSR  = 0x" + acsr + ";\r\n}\r\n\r\n\r\n";
}

// The generator is called without a workbench, so its text is neither renumbered nor translated.
// In fallingAdc3, ACIE and mode 2 give 0x08 + 0x02 = 0x0A, and input 4 is channel 3 because item 0
// is AIN1. In disabledBandGapCapture, 0x80 + 0x40 + 0x04 + 3 gives 0xC7.
TEST(ComparatorCodeTest, Fragments) {
  struct Case {
    const char* name;
    ComparatorSettings settings;  // ACBG, ACD, ACIC, ACIE, mode, negative input
    std::string expected;
  } cases[] = {
      {"nothing", {}, Init("\r\n", "00")},
      {"fallingAdc3", {0, 0, 0, 1, 2, 4}, Init(Multiplexer("03"), "0A") + kStub},
      {"disabledBandGapCapture", {1, 1, 1, 0, 3, 0}, Init("\r\n", "C7")},
      {"adc7AnyChange", {0, 0, 0, 0, 0, 8}, Init(Multiplexer("07"), "00")},
      {"adc0", {0, 0, 0, 0, 1, 1}, Init(Multiplexer("00"), "01")},
      // Indices no item stands for count as the first: any change, AIN1.
      {"beyondTheLists", {0, 0, 0, 1, 4, 9}, Init("\r\n", "08") + kStub},
      {"negative", {0, 0, 0, 0, -1, -1}, Init("\r\n", "00")},
  };
  for (const Case& c : cases) {
    CodeFragment f = GenerateComparatorCode(c.settings);
    EXPECT_EQ(f.text, c.expected) << c.name;
    EXPECT_TRUE(f.declarations.empty()) << c.name;
  }
}

// GoogleTest builds a new fixture for each test, so each starts from an untouched page with PORT
// and the comparator in use and ICC text.
class ComparatorPageTest : public ::testing::Test {
 protected:
  ComparatorPageTest() {
    bench.Use("PORT");
    bench.Use("模拟比较器");
    bench.PickDialect("ICC");
  }
  Page& page() { return bench.dialog.page(PageId::kComparator); }

  Workbench bench;
};

TEST_F(ComparatorPageTest, FreshPage) {
  EXPECT_EQ(page().SelectedText(P::kModeList), "比较器的输出的任意变化都产生中断");
  EXPECT_EQ(page().SelectedText(P::kNegativeInputList), "AIN1");
  EXPECT_EQ(page().Get(P::kModeList).items,
            (std::vector<std::string>{"比较器的输出的任意变化都产生中断", "保留,没用",
                                      "比较器输出的下降沿产生中断", "比较器输出的上升没产生中断"}));
  EXPECT_EQ(page().Get(P::kNegativeInputList).items.size(), 9u);
  EXPECT_EQ(page().Get(P::kNegativeInputList).items[8], "ADC7");
  const std::string& help = page().Text(P::kHelpLabel);
  EXPECT_TRUE(help.starts_with("注意:\r\r 模拟比较器的正极输入为AIN0")) << help;
  EXPECT_TRUE(help.ends_with("输入的波形的脉宽,占空比,周期,频率等数据"));
  EXPECT_EQ(page().Get(P::kInputCaptureCheck).text, "(ACIC)使用定时器1的输入捕捉功能");
  // A fresh page and a default record must agree, so boxes start clear and both lists on their
  // first item.
  EXPECT_EQ(page().SettingsRecord(), ComparatorSettings{}.Pack());
}

// What the user ticks and picks is what comparator_init writes, after adc_init's ACSR.
TEST_F(ComparatorPageTest, ChoicesReachTheCode) {
  // ADC is put to use after the comparator, yet its function and its call are expected first: the
  // order in the file does not follow the order of use.
  bench.Use("ADC");
  page().UserClick(P::kInterruptCheck);
  page().UserSelect(P::kModeList, 2);
  page().UserSelect(P::kNegativeInputList, 4);
  std::string text = bench.Generate();
  EXPECT_NE(text.find(Init(Multiplexer("03"), "0A") + kStub), std::string::npos) << text;
  // A missing text gives npos, the largest value, so an absent adc_init fails here; the check
  // above covers comparator_init.
  EXPECT_LT(text.find("void adc_init"), text.find("void comparator_init"));
  EXPECT_NE(text.find(" adc_init();\r\n comparator_init();\r\n SEI();"), std::string::npos);

  // The same bench goes on, so the ticks and picks must outlast a change of device. The stub's 19
  // becomes 17, and from that number the GCC text below gets SIG_COMPARATOR.
  bench.PickDevice("M8");
  EXPECT_NE(bench.Generate().find("ana_comp_isr:17\r\n"), std::string::npos);
  bench.PickDialect("GCC");
  EXPECT_NE(bench.Generate().find("//void ana_comp_isr(void)\r\nSIGNAL(SIG_COMPARATOR)\r\n{"),
            std::string::npos);
}

TEST_F(ComparatorPageTest, LoadingARecord) {
  // ACBG, ACD and ACIC with mode 3 give 0x40 + 0x80 + 0x04 + 3 = 0xC7, and input 6 is ADC5, hence
  // channel 05 in the code.
  ComparatorSettings s{1, 1, 1, 0, 3, 6};
  page().ApplySettingsRecord(s.Pack());
  EXPECT_TRUE(page().IsChecked(P::kBandGapCheck));
  EXPECT_TRUE(page().IsChecked(P::kDisableCheck));
  EXPECT_TRUE(page().IsChecked(P::kInputCaptureCheck));
  EXPECT_FALSE(page().IsChecked(P::kInterruptCheck));
  EXPECT_EQ(page().SelectedText(P::kModeList), "比较器输出的上升没产生中断");
  EXPECT_EQ(page().SelectedText(P::kNegativeInputList), "ADC5");
  // Reading the record back must give the same bytes, so loading and saving lose nothing for
  // values within the lists.
  EXPECT_EQ(page().SettingsRecord(), s.Pack());
  EXPECT_NE(bench.Generate().find(Init(Multiplexer("05"), "C7")), std::string::npos);
}

}  // namespace
}  // namespace megainit::test
