// The TWI page inside the main window: told of the crystal, its fragment, declarations
// and interrupt vector per device and dialect, and its record through the command line.
#include <gtest/gtest.h>

#include <string>

#include "peripherals/twi/TwiPage.h"
#include "support/CliRoundTrip.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = TwiPage;

// Plain substring search. It does not say where or how often the piece occurs, so pieces whose
// order matters are passed as one string.
bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Starts each test with a new window that has the port and TWI pages in use; device, dialect and
// crystal stay at the window's defaults until a test picks them.
class TwiEndToEnd : public testing::Test {
 protected:
  TwiEndToEnd() {
    bench.Use("PORT");
    bench.Use("TWI");
  }
  Page& page() { return bench.dialog.page(PageId::kTwi); }

  Workbench bench;
};

// At the default 8 MHz the highest TWBR, 255, gives 8000 / (16 + 2 * 255) = 15.209 KHz for the
// wanted 1. After the change to 11.0592 MHz, 100 KHz is nearest at TWBR 47: 11059.2 / 110 =
// 100.538, hence 0x2F in the source.
TEST_F(TwiEndToEnd, CrystalReachesThePage) {
  EXPECT_EQ(page().Text(P::kResultLabel), "产生的最接近频率为15.209 KHz,误差为1420.913%");
  page().UserType(P::kRateEdit, "100");
  bench.PickCrystal("11.0592");
  EXPECT_EQ(page().Text(P::kResultLabel), "产生的最接近频率为100.538 KHz,误差为0.538%");
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_TRUE(Has(text, " TWBR = 0x2F; //设置比特率\r\n")) << text;
  // Interrupts are enabled only after both init functions have run.
  EXPECT_TRUE(Has(text, " port_init();\r\n twi_init();\r\n SEI();"));
  EXPECT_TRUE(
      Has(text,
          "/*------函数定义------*/\r\nuchar twi_start(void);\r\nvoid twi_stop(void);\r\n"
          "uchar twi_to_write(void);\r\nuchar twi_to_read(void);\r\n"
          "uchar twi_send(uchar data);\r\nuchar twi_receive(uchar *data);\r\n\r\n\r\n\r\n\r\n"
          "//端口初始化"));
  EXPECT_TRUE(bench.prompter.entries.empty());
}

// The interrupt box is clicked once and stays set while device and dialect change, so the vector
// number has to follow the device at generation time.
TEST_F(TwiEndToEnd, InterruptVectorPerDevice) {
  page().UserClick(P::kInterruptCheck);
  struct Case {
    const char* device;
    const char* pragma;
  } cases[] = {{"M32", "twi_isr:20\r\n"}, {"M16", "twi_isr:18\r\n"}, {"M8", "twi_isr:18\r\n"}};
  for (const Case& c : cases) {
    bench.PickDevice(c.device);
    bench.PickDialect("ICC");
    std::string icc = bench.Generate();
    EXPECT_TRUE(Has(icc, std::string("#pragma interrupt_handler ") + c.pragma)) << c.device;
    EXPECT_TRUE(Has(icc, "void twi_start(void);\r\n"));
    bench.PickDialect("GCC");
    std::string gcc = bench.Generate();
    EXPECT_TRUE(Has(gcc, std::string("//#pragma interrupt_handler ") + c.pragma +
                             "//void twi_isr(void)\r\nSIGNAL(SIG_2WIRE_SERIAL)\r\n{\r\n\tswitch"))
        << c.device << gcc;
    EXPECT_TRUE(Has(gcc, "\tTWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA"));
  }
}

// The unit is picked before the rate is typed, because a unit switch converts the number already
// shown. For 50000 Hz with prescaler 4, TWBR becomes 35.
TEST_F(TwiEndToEnd, SavedByTheCommandLineLoadsBack) {
  bench.PickCrystal("14.7456");
  bench.PickDevice("M16");
  page().UserSelect(P::kPrescalerList, 1);
  page().UserSelect(P::kUnitList, 0);
  page().UserType(P::kRateEdit, "50000");
  page().UserClick(P::kFirstAddressBox + 1);
  page().UserClick(P::kFirstAddressBox + 5);
  page().UserClick(P::kGeneralCallCheck);
  page().UserClick(P::kEnableCheck);
  page().UserClick(P::kInterruptCheck);
  ExpectCliSaveRoundTrip(bench, "TWI");
  // A loaded record without a wanted rate shows the rate of its registers there too.
  page().UserType(P::kRateEdit, "0");
  // Typing 0 keeps TWBR at 35: 14745600 / (16 + 2 * 35 * 4) = 49816.216 Hz.
  EXPECT_EQ(page().Text(P::kResultLabel), "产生的频率为49816.216 Hz");
  ExpectCliSaveRoundTrip(bench, "TWI");
}

}  // namespace
}  // namespace megainit::test
