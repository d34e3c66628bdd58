// The SPI page as the user drives it: statement boxes, the clock line, loading records,
// and the property that the page always shows what the generated code writes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "peripherals/spi/SpiClock.h"
#include "peripherals/spi/SpiPage.h"
#include "support/RandomWalk.h"
#include "support/RecordingPrompter.h"
#include "support/SourceReading.h"

namespace megainit {
namespace {

using P = SpiPage;

// Indexed by bits 3 and 2 of SPCR. The mask 0xf3 clears just those two bits before the new mode is
// set, leaving the other settings alone.
const std::array<std::string, 4> kModeStatements{
    "CPOL=0,CPHA=0 <---> SPCR=(SPCR & 0xf3);", "CPOL=0,CPHA=1 <---> SPCR=(SPCR & 0xf3)|0x04;",
    "CPOL=1,CPHA=0 <---> SPCR=(SPCR & 0xf3)|0x08;", "CPOL=1,CPHA=1 <---> SPCR=(SPCR & 0xf3)|0x0c;"};
// Indexed by bits 1 and 0 of SPCR, which the mask 0xfc clears.
const std::array<std::string, 4> kPrescalerStatements{
    "SPCR=(SPCR & 0xfc);", "SPCR=(SPCR & 0xfc)|0x01;", "SPCR=(SPCR & 0xfc)|0x02;",
    "SPCR=(SPCR & 0xfc)|0x03;"};

class SpiPageTest : public testing::Test {
 protected:
  SpiPageTest() {
    page.Create();
    SetCrystal(8.0, 8000000);
  }
  // Takes one frequency in two units: MHz for the page, whole Hz for the expected clock line. Both
  // must describe the same crystal, or ExpectPageShowsItsRegisters computes a different clock from
  // the page.
  void SetCrystal(double mhz, int hz) {
    page.OnCrystalChanged(mhz);
    crystalHz = hz;
  }

  // What the page must show for the registers its code writes, worked out here from
  // the data sheet's bit layout of SPCR and SPSR.
  void ExpectPageShowsItsRegisters() {
    // The registers are read back from the generated text and not from GetSettings(), so a control
    // that disagrees with the code is caught even if the settings agree with one of them. The
    // device is fixed at M32 because the SPI fragment does not depend on it.
    std::string text = page.GenerateCode(DeviceOf("M32")).text;
    int spcr = test::HexAfter(text, " SPCR = 0x");
    int spsr = test::HexAfter(text, " SPSR = 0x");
    auto bit = [](int value, int mask) { return (value & mask) != 0; };
    EXPECT_EQ(page.IsChecked(P::kInterruptCheck), bit(spcr, 0x80));
    EXPECT_EQ(page.Text(P::kInterruptBox),
              bit(spcr, 0x80) ? "SPCR|=BIT(SPIE);" : "SPCR&=~BIT(SPIE);");
    EXPECT_EQ(page.IsChecked(P::kEnableCheck), bit(spcr, 0x40));
    EXPECT_EQ(page.Text(P::kEnableBox), bit(spcr, 0x40) ? "SPCR|=BIT(SPE);" : "SPCR&=~BIT(SPE);");
    EXPECT_EQ(page.IsChecked(P::kLowFirstRadio), bit(spcr, 0x20));
    // The two radio buttons are checked separately, so both on or both off fails as well.
    EXPECT_EQ(page.IsChecked(P::kHighFirstRadio), !bit(spcr, 0x20));
    EXPECT_EQ(page.Text(P::kBitOrderBox),
              bit(spcr, 0x20) ? "SPCR|=BIT(DORD);" : "SPCR&=~BIT(DORD);");
    EXPECT_EQ(page.IsChecked(P::kMasterRadio), bit(spcr, 0x10));
    EXPECT_EQ(page.IsChecked(P::kSlaveRadio), !bit(spcr, 0x10));
    EXPECT_EQ(page.Text(P::kRoleBox), bit(spcr, 0x10) ? "SPCR|=BIT(MSTR);" : "SPCR&=~BIT(MSTR);");
    // For example, 0xFD >> 2 is 0x3F, and & 3 leaves mode 3.
    int mode = (spcr >> 2) & 3;
    // A list can be without a selection after a record with an index outside it was loaded. The
    // box then shows its placeholder and the code must write 0 for the field, the same bits as
    // item 0.
    if (page.Selection(P::kModeList) >= 0) {
      EXPECT_EQ(page.Selection(P::kModeList), mode);
      EXPECT_EQ(page.Text(P::kModeBox), kModeStatements[static_cast<std::size_t>(mode)]);
    } else {
      EXPECT_EQ(page.Text(P::kModeBox), "请选择...");
      EXPECT_EQ(mode, 0);
    }
    int spr = spcr & 3;
    if (page.Selection(P::kPrescalerList) >= 0) {
      EXPECT_EQ(page.Selection(P::kPrescalerList), spr);
      EXPECT_EQ(page.Text(P::kPrescalerBox), kPrescalerStatements[static_cast<std::size_t>(spr)]);
    } else {
      EXPECT_EQ(page.Text(P::kPrescalerBox), "");
      EXPECT_EQ(spr, 0);
    }
    // SPI2X in bit 0 is the one SPSR bit the generated code may set.
    EXPECT_EQ(spsr & ~1, 0);
    EXPECT_EQ(page.IsChecked(P::kDoubleSpeedCheck), bit(spsr, 0x01));
    EXPECT_EQ(page.Text(P::kDoubleSpeedBox),
              bit(spsr, 0x01) ? "SPSR|=BIT(SPI2X);" : "SPSR&=~BIT(SPI2X);");
    const int factors[] = {4, 16, 64, 128};
    // Evaluated left to right: doubling first, then one truncating division. With 8 MHz, SPI2X and
    // spr 3 this is 16000000 / 128 = 125000. An empty prescaler list gives spr 0 and so the factor
    // 4.
    int hz = (bit(spsr, 0x01) ? 2 : 1) * crystalHz / factors[spr];
    char line[64];
    if (hz > 100000) {
      std::snprintf(line, sizeof line, "SPI时钟频率为%.1f KHz", hz / 1000.0);
    } else {
      std::snprintf(line, sizeof line, "SPI时钟频率为%d Hz", hz);
    }
    EXPECT_EQ(page.Text(P::kClockLine), line);
  }

  // Declared before page, which is constructed from it. Members are destroyed in reverse order, so
  // it also outlives the page.
  test::RecordingPrompter prompter;
  SpiPage page{prompter};
  int crystalHz = 0;
};

TEST_F(SpiPageTest, FreshPage) {
  EXPECT_EQ(page.Get(P::kModeList).items,
            (std::vector<std::string>{"↑输入,↓输出,空闲SCK=0", "↑输出,↓输入,空闲SCK=0",
                                      "↑输出,↓输入,空闲SCK=1", "↑输入,↓输出,空闲SCK=1"}));
  EXPECT_EQ(page.Get(P::kPrescalerList).items, (std::vector<std::string>{"4", "16", "64", "128"}));
  // The polling statement is a fixed text; none of the settings changes it.
  EXPECT_EQ(page.Text(P::kPollingBox), "while(!(SPSR & BIT(SPIF)));");
  EXPECT_EQ(page.Text(P::kClockLine), "SPI时钟频率为2000.0 KHz");
  EXPECT_EQ(page.Text(P::kModeBox), kModeStatements[0]);
  EXPECT_EQ(page.Text(P::kPrescalerBox), kPrescalerStatements[0]);
  EXPECT_TRUE(page.IsChecked(P::kHighFirstRadio));
  EXPECT_TRUE(page.IsChecked(P::kSlaveRadio));
  for (int box : {P::kInterruptBox, P::kEnableBox, P::kBitOrderBox, P::kRoleBox, P::kModeBox,
                  P::kPrescalerBox, P::kDoubleSpeedBox, P::kPollingBox}) {
    EXPECT_TRUE(page.Get(box).readOnly) << box;
  }
  EXPECT_EQ(page.GetSettings(), SpiSettings{});
  ExpectPageShowsItsRegisters();
  EXPECT_TRUE(prompter.entries.empty());
}

// A click (item -1) or a pick of a list item.
struct Step {
  int id;
  int item = -1;
};

// The steps run in order on a fresh page, then the text of one control is compared. That control
// may also be the clock line and not a statement box.
struct ActionCase {
  const char* name;
  std::vector<Step> steps;
  int box;
  const char* text;
};

// Check boxes toggle, so clicking one twice tests the way back to the cleared statement. Radio
// buttons need a click on the other button of the pair for that.
const std::vector<ActionCase> kActions{
    {"SpieOn", {{P::kInterruptCheck}}, P::kInterruptBox, "SPCR|=BIT(SPIE);"},
    {"SpieOff",
     {{P::kInterruptCheck}, {P::kInterruptCheck}},
     P::kInterruptBox,
     "SPCR&=~BIT(SPIE);"},
    {"SpeOn", {{P::kEnableCheck}}, P::kEnableBox, "SPCR|=BIT(SPE);"},
    {"Spi2xOn", {{P::kDoubleSpeedCheck}}, P::kDoubleSpeedBox, "SPSR|=BIT(SPI2X);"},
    {"Spi2xDoublesTheClock", {{P::kDoubleSpeedCheck}}, P::kClockLine, "SPI时钟频率为4000.0 KHz"},
    {"LowBitFirst", {{P::kLowFirstRadio}}, P::kBitOrderBox, "SPCR|=BIT(DORD);"},
    {"HighBitFirstAgain",
     {{P::kLowFirstRadio}, {P::kHighFirstRadio}},
     P::kBitOrderBox,
     "SPCR&=~BIT(DORD);"},
    {"Master", {{P::kMasterRadio}}, P::kRoleBox, "SPCR|=BIT(MSTR);"},
    {"SlaveAgain", {{P::kMasterRadio}, {P::kSlaveRadio}}, P::kRoleBox, "SPCR&=~BIT(MSTR);"},
    {"Mode1", {{P::kModeList, 1}}, P::kModeBox, "CPOL=0,CPHA=1 <---> SPCR=(SPCR & 0xf3)|0x04;"},
    {"Mode3", {{P::kModeList, 3}}, P::kModeBox, "CPOL=1,CPHA=1 <---> SPCR=(SPCR & 0xf3)|0x0c;"},
    {"Factor64", {{P::kPrescalerList, 2}}, P::kPrescalerBox, "SPCR=(SPCR & 0xfc)|0x02;"},
    {"Factor128Clock", {{P::kPrescalerList, 3}}, P::kClockLine, "SPI时钟频率为62500 Hz"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from SpiPageTest.
class SpiPageActions : public SpiPageTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(SpiPageActions, BoxShowsTheStatement) {
  for (const Step& step : GetParam().steps) {
    if (step.item < 0) {
      page.UserClick(step.id);
    } else {
      page.UserSelect(step.id, step.item);
    }
  }
  EXPECT_EQ(page.Text(GetParam().box), GetParam().text);
  // The table names one control for each case; this also catches an action that disturbs another
  // one.
  ExpectPageShowsItsRegisters();
}

INSTANTIATE_TEST_SUITE_P(Table, SpiPageActions, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
  double mhz;
  int prescaler;
  bool doubleSpeed;
  const char* text;
};

TEST_F(SpiPageTest, ClockLineForCrystalPrescalerAndSpi2x) {
  // 1.8432 MHz / 128 is exactly 14400 Hz, so a crystal converted one hertz too low would show
  // 14399. 16 MHz doubled and divided by 128 is 250000 Hz, which is shown in KHz.
  const ClockCase cases[] = {
      {8.0, 0, false, "SPI时钟频率为2000.0 KHz"},  {1.0, 3, false, "SPI时钟频率为7812 Hz"},
      {1.0, 1, false, "SPI时钟频率为62500 Hz"},    {16.0, 3, true, "SPI时钟频率为250.0 KHz"},
      {1.8432, 3, false, "SPI时钟频率为14400 Hz"}, {14.7456, 2, true, "SPI时钟频率为460.8 KHz"},
  };
  for (const ClockCase& c : cases) {
    SetCrystal(c.mhz, static_cast<int>(c.mhz * 1000000.0));
    page.UserSelect(P::kPrescalerList, c.prescaler);
    // The page is kept from case to case and a click toggles, so the box is clicked only when its
    // state differs from the wanted one.
    if (page.IsChecked(P::kDoubleSpeedCheck) != c.doubleSpeed) page.UserClick(P::kDoubleSpeedCheck);
    EXPECT_EQ(page.Text(P::kClockLine), c.text) << c.mhz << " MHz, item " << c.prescaler;
  }
}

// The limit itself still prints in Hz. One hertz more switches the unit, and 100.001 is rounded to
// 100.0. For the order of operations, 1000003 * 2 / 4 gives 500001, while dividing first would
// give 500000.
TEST(SpiClock, KilohertzOnlyAbove100000Hz) {
  EXPECT_EQ(SpiClockText(100000), "SPI时钟频率为100000 Hz");
  EXPECT_EQ(SpiClockText(100001), "SPI时钟频率为100.0 KHz");
  EXPECT_EQ(SpiClockText(0), "SPI时钟频率为0 Hz");
  // The product comes first, then the truncating division.
  EXPECT_EQ(SpiClockHz(1000003, true, 0), 500001);
  EXPECT_EQ(SpiClockHz(1000003, false, 1), 62500);
  EXPECT_EQ(SpiClockHz(8000000, false, 7), 2000000);  // no item: the factor 4
}

TEST_F(SpiPageTest, LoadedRecordSelectsItsItemsAndReportsThemBack) {
  SpiSettings s{0, 1, 1, 0, 1, 2, 2};
  // Loading must refresh the boxes and the clock line without any user action: 8 MHz / 64 gives
  // the 125.0 KHz expected below.
  page.SetSettings(s);
  EXPECT_EQ(page.SelectedText(P::kModeList), "↑输出,↓输入,空闲SCK=1");
  EXPECT_EQ(page.Text(P::kModeBox), "CPOL=1,CPHA=0 <---> SPCR=(SPCR & 0xf3)|0x08;");
  EXPECT_EQ(page.SelectedText(P::kPrescalerList), "64");
  EXPECT_EQ(page.Text(P::kPrescalerBox), "SPCR=(SPCR & 0xfc)|0x02;");
  EXPECT_EQ(page.Text(P::kClockLine), "SPI时钟频率为125.0 KHz");
  EXPECT_TRUE(page.IsChecked(P::kLowFirstRadio));
  EXPECT_TRUE(page.IsChecked(P::kMasterRadio));
  EXPECT_EQ(page.GetSettings(), s);
  ExpectPageShowsItsRegisters();
}

// A hand-edited record: indices outside the lists leave them without a selection, and
// flags other than 0 and 1 count as set without ticking anything else.
TEST_F(SpiPageTest, LoadedRecordOutsideTheLists) {
  // Double speed 3, bit order 5 and role -2 are the odd flags; mode 4 lies just past its list and
  // prescaler -1 just before its own.
  page.SetSettings({3, 5, 0, 0, -2, 4, -1});
  EXPECT_EQ(page.Selection(P::kModeList), -1);
  EXPECT_EQ(page.Text(P::kModeBox), "请选择...");
  EXPECT_EQ(page.Selection(P::kPrescalerList), -1);
  EXPECT_EQ(page.Text(P::kPrescalerBox), "");
  // The missing prescaler counts as factor 4 and the flag 3 as double speed: 2 * 8000000 / 4.
  EXPECT_EQ(page.Text(P::kClockLine), "SPI时钟频率为4000.0 KHz");
  EXPECT_TRUE(page.IsChecked(P::kLowFirstRadio));
  EXPECT_TRUE(page.IsChecked(P::kMasterRadio));
  EXPECT_FALSE(page.IsChecked(P::kEnableCheck));
  EXPECT_FALSE(page.IsChecked(P::kInterruptCheck));
  // Reading back normalises the record: non-zero flags become 1 and both outside indices become
  // -1, so the 4 loaded as mode is not kept.
  EXPECT_EQ(page.GetSettings(), (SpiSettings{1, 1, 0, 0, 1, -1, -1}));
  ExpectPageShowsItsRegisters();
}

// The actions work on one page, so they meet states left by earlier clicks, picks, crystals and
// records, which the single-step tests above do not reach.
TEST_F(SpiPageTest, RandomActionsAndRecordsKeepThePageTrueToTheCode) {
  const double crystals[] = {1.0, 1.8432, 3.6864, 8.0, 11.0592, 14.7456, 16.0};
  const int clicks[] = {P::kInterruptCheck, P::kEnableCheck,   P::kDoubleSpeedCheck,
                        P::kHighFirstRadio, P::kLowFirstRadio, P::kSlaveRadio,
                        P::kMasterRadio};
  test::RandomWalk walk(20240611);
  // The upper bounds used below are last indices: 6 for the seven crystals and the seven clickable
  // controls, 3 for the four list items. They must follow any change to those arrays.
  auto pick = [&walk](int low, int high) { return walk.Pick(low, high); };
  walk.Run(
      3000,
      {
          [&] { page.UserClick(clicks[pick(0, 6)]); },
          [&] { page.UserSelect(pick(0, 1) == 0 ? P::kModeList : P::kPrescalerList, pick(0, 3)); },
          [&] {
            double mhz = crystals[pick(0, 6)];
            SetCrystal(mhz, static_cast<int>(mhz * 1000000.0));
          },
          [&] {
            // Flags from -1 to 2 cover clear, set and other non-zero values. Indices from -2 to 5
            // reach two places beyond either end of the lists' 0 to 3.
            page.SetSettings({pick(-1, 2), pick(-1, 2), pick(-1, 2), pick(-1, 2), pick(-1, 2),
                              pick(-2, 5), pick(-2, 5)});
          },
          [&] { page.SetSettings(page.GetSettings()); },  // what a save and a load do
      },
      [&] { ExpectPageShowsItsRegisters(); });
  // Neither clicks nor odd records may raise a message to the user.
  EXPECT_TRUE(prompter.entries.empty());
}

}  // namespace
}  // namespace megainit
