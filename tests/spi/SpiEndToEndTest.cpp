// The SPI page inside the main window: ticked on the function-select page, told of the
// crystal, its fragment, declarations and call line in the generated source, and its
// record through a settings file and the command line.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/spi/SpiPage.h"
#include "support/CliRoundTrip.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = SpiPage;

bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

class SpiEndToEnd : public testing::Test {
 protected:
  // PORT is used as well, which is why port_init() precedes spi_init() in the expected calls and a
  // port section follows the SPI declarations.
  SpiEndToEnd() {
    bench.Use("PORT");
    bench.Use("SPI");
  }
  Page& page() { return bench.dialog.page(PageId::kSpi); }

  Workbench bench;
};

TEST_F(SpiEndToEnd, RegisteredUnderItsTitleAndToldOfTheCrystal) {
  EXPECT_EQ(bench.dialog.PageByTitle("SPI"), &page());
  EXPECT_EQ(page().Text(P::kClockLine), "SPI时钟频率为2000.0 KHz");
  bench.PickCrystal("1.0000");
  page().UserSelect(P::kPrescalerList, 3);
  // 1000000 / 128 is 7812.5, cut to 7812, and stays in Hz because it is not above 100000.
  EXPECT_EQ(page().Text(P::kClockLine), "SPI时钟频率为7812 Hz");
  // The command line takes both serial pages by their tab titles.
  CliRun show = RunCli({"show", "--use", "SPI,串口通信", "--xtal", "16"});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_TRUE(Has(show.out, "\n[SPI]\n1006\tcheck\t")) << show.out;
  // 16 MHz over the first factor, 4, without SPI2X.
  EXPECT_TRUE(Has(show.out, "\n1031\tlabel\tSPI时钟频率为4000.0 KHz\t-\t1\n"));
  EXPECT_TRUE(Has(show.out, "\n[串口通信]\n1002\tlist\t异步工作模式\t0\t1\n"));
}

TEST_F(SpiEndToEnd, DeclarationsFragmentAndCallLine) {
  bench.PickDialect("ICC");
  page().UserClick(P::kInterruptCheck);
  std::string text = bench.Generate();
  // The piece runs from the last define to the start of the port section, so it pins the place of
  // the declarations as well as their wording.
  EXPECT_TRUE(
      Has(text,
          "#define uint\tunsigned int\r\n\r\n\r\n\r\n/*------函数定义------*/\r\n//SPI函数\r\n"
          "void spi_write(uchar sData);\r\nuchar spi_read(void);\r\n\r\n\r\n\r\n\r\n//端口"))
      << text;
  // Only the interrupt box was clicked, hence 0x80 and no enable bit.
  EXPECT_TRUE(Has(text, "}\r\n\r\n\r\nvoid spi_init(void)\r\n{\r\n //spi初始化\r\n SPCR = 0x80;"));
  EXPECT_TRUE(Has(text, "#pragma interrupt_handler spi_stc_isr:13\r\n"));
  EXPECT_TRUE(Has(text, " port_init();\r\n spi_init();\r\n SEI();"));
  bench.PickDevice("M8");
  // The fragment itself carries 13, so the 11 for M8 shows that the number is adapted when the
  // whole source is put together.
  EXPECT_TRUE(Has(bench.Generate(), "#pragma interrupt_handler spi_stc_isr:11\r\n"));
  bench.PickDialect("GCC");
  EXPECT_TRUE(Has(bench.Generate(),
                  "//#pragma interrupt_handler spi_stc_isr:11\r\n//void spi_stc_isr(void)\r\n"
                  "SIGNAL(SIG_SPI)\r\n{\r\n\t//一个字节发送或接收完成中断\r\n}\r\n"));
  EXPECT_TRUE(bench.prompter.entries.empty());
}

TEST_F(SpiEndToEnd, UntickedPageContributesNothing) {
  // The fixture has already ticked SPI, so this click takes the tick away.
  bench.dialog.function().UserClick(1007);
  std::string text = bench.Generate();
  EXPECT_FALSE(Has(text, "spi_"));
  EXPECT_FALSE(Has(text, "函数定义"));
}

TEST_F(SpiEndToEnd, CommandLineSavesTheRecordBack) {
  bench.PickCrystal("14.7456");
  page().UserClick(P::kEnableCheck);
  page().UserClick(P::kMasterRadio);
  page().UserClick(P::kDoubleSpeedCheck);
  page().UserSelect(P::kModeList, 2);
  page().UserSelect(P::kPrescalerList, 2);
  // 2 * 14745600 / 64 = 460800 Hz. Asserted first, so that the round trip starts only from the
  // intended state.
  ASSERT_EQ(page().Text(P::kClockLine), "SPI时钟频率为460.8 KHz");
  ExpectCliSaveRoundTrip(bench, "SPI");
}

}  // namespace
}  // namespace megainit::test
