// The TWI page as the user drives it: the range and nearest-rate lines, the unit
// switch, the address boxes, and the rate line when there is nothing to search for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Format.h"
#include "peripherals/twi/TwiPage.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

using P = TwiPage;
// Positions in the unit list, also the values stored in TwiSettings::unit.
enum { kHz, kKhz };

// The range at 8 MHz with prescaler 1: 8000 / (16 + 2 * 255) = 15.21 KHz for TWBR 255 and 8000 /
// 16 = 500 KHz for TWBR 0. The limit named for a master, 8000 / 36 = 222.222 KHz, is the rate at
// TWBR 10.
const char* const kRangeAt8 =
    "TWI的通信速率范围为15.21 KHz ~ 500.00 KHz\r注:主机速率不应超过222.222 KHz";

// A page without a main window, created and then told of an 8 MHz crystal, which is the order the
// tests here keep. The edit starts at 1 KHz, so TWBR is already 255 when a test begins.
class TwiPageTest : public testing::Test {
 protected:
  TwiPageTest() {
    page.Create();
    page.OnCrystalChanged(8.0);
  }

  const std::string& Show(int id) { return page.Text(id); }
  std::string Fragment() { return page.GenerateCode(DeviceOf("M32")).text; }
  bool FragmentHas(const std::string& piece) { return Fragment().find(piece) != std::string::npos; }
  // The four register lines as the page itself generates them; a match in the fragment proves the
  // values reached the code and not just the labels.
  std::string InitRegisters(unsigned twbr, unsigned twar, unsigned twsr, unsigned twcr) {
    return Format(
        " TWBR = 0x%02X; //设置比特率\r\n TWAR = 0x%02X; //设置从机地址\r\n"
        " TWSR|= 0x%02X; //设置分频因子\r\n TWCR = 0x%02X; //启动TWI\r\n",
        twbr, twar, twsr, twcr);
  }
  std::size_t Complaints() const { return prompter.entries.size(); }

  // Declared before the page, which is constructed with it, and so destroyed after the page.
  test::RecordingPrompter prompter;
  TwiPage page{prompter};
};

// Before a crystal is known the record equals a default one. The first crystal triggers a search
// for the default 1 KHz, which ends at TWBR 255, and that is the only field that changes.
TEST(TwiPageFresh, BeforeAndAfterTheCrystal) {
  test::RecordingPrompter prompter;
  TwiPage page{prompter};
  page.Create();
  EXPECT_EQ(page.GetSettings(), TwiSettings{});
  EXPECT_EQ(page.Text(P::kAddressLabel), "0x00");
  page.OnCrystalChanged(8.0);
  EXPECT_EQ(page.Text(P::kRangeLabel), kRangeAt8);
  EXPECT_EQ(page.Text(P::kResultLabel), "产生的最接近频率为15.209 KHz,误差为1420.913%");
  EXPECT_EQ(page.Text(P::kRateEdit), "1");
  EXPECT_EQ(page.SelectedText(P::kPrescalerList), "1");
  EXPECT_EQ(page.SelectedText(P::kUnitList), "KHz");
  TwiSettings fresh;
  fresh.twbr = 255;
  EXPECT_EQ(page.GetSettings(), fresh);
  for (int id = P::kFirstAddressBox; id <= P::kLastAddressBox; ++id) {
    EXPECT_FALSE(page.IsChecked(id)) << id;
    // The address boxes have no caption of their own.
    EXPECT_EQ(page.Get(id).text, "") << id;
  }
  EXPECT_TRUE(prompter.entries.empty());
}

// The order of the prescaler items matters: the index is what goes to TWSR, so item 3 must be 64.
TEST_F(TwiPageTest, ListsAndCaptions) {
  EXPECT_EQ(page.Get(P::kPrescalerList).items, (std::vector<std::string>{"1", "4", "16", "64"}));
  EXPECT_EQ(page.Get(P::kUnitList).items, (std::vector<std::string>{"Hz", "KHz"}));
  EXPECT_EQ(page.Get(P::kInterruptCheck).text, "TWIE(中断使能(注:要软件清TWINT标志))[TWCR]");
  EXPECT_EQ(page.Get(P::kEnableCheck).text, "TWEN(TWI使能)[TWCR]");
  EXPECT_EQ(page.Get(P::kAckCheck).text, "TWEA(自动应答使能,回ACK,否则NOT ACK)[TWCR]");
  EXPECT_EQ(page.Get(P::kGeneralCallCheck).text, "TWGCE(识别广播地址)[TWAR]");
}

// One typed rate with the page state it is typed into, and the two lines and TWBR it must lead to.
// The prescaler and unit are list positions, not the factor or the unit text.
struct RateCase {
  const char* name;
  double crystal;
  int prescaler;
  int unit;
  const char* typed;
  const char* range;
  const char* line;
  unsigned twbr;
};

const std::vector<RateCase> kRates{
    {"Exact100k", 8.0, 0, kKhz, "100", kRangeAt8, "产生的最接近频率为100.000 KHz,误差为0.000%", 32},
    {"Exact400k", 8.0, 0, kKhz, "400", kRangeAt8, "产生的最接近频率为400.000 KHz,误差为0.000%", 2},
    {"NearerToT", 8.0, 0, kKhz, "300", kRangeAt8, "产生的最接近频率为307.692 KHz,误差为2.564%", 5},
    {"OddCrystal", 11.0592, 0, kKhz, "100",
     "TWI的通信速率范围为21.03 KHz ~ 691.20 KHz\r注:主机速率不应超过307.200 KHz",
     "产生的最接近频率为100.538 KHz,误差为0.538%", 47},
    {"Prescaler4", 8.0, 1, kKhz, "100",
     "TWI的通速率范围为3.89 KHz ~ 500.00 KHz\r注:主机速率不应超过83.333 KHz",
     "产生的最接近频率为100.000 KHz,误差为0.000%", 8},
    {"AboveHighest", 8.0, 0, kKhz, "600", kRangeAt8, "产生的最接近频率为500.000 KHz,误差为16.667%",
     0},
    {"BelowLowest", 16.0, 0, kKhz, "10",
     "TWI的通信速率范围为30.42 KHz ~ 1000.00 KHz\r注:主机速率不应超过444.444 KHz",
     "产生的最接近频率为30.418 KHz,误差为204.183%", 255},
    {"InHertz", 8.0, 0, kHz, "100000", kRangeAt8, "产生的最接近频率为100000.000 Hz,误差为0.000%",
     32},
};

// Adds the table row to the page fixture, so a row starts from the 8 MHz page and then sets its
// own crystal.
class TwiTypedRate : public TwiPageTest, public testing::WithParamInterface<RateCase> {};

TEST_P(TwiTypedRate, LinesAndRegisters) {
  const RateCase& c = GetParam();
  page.OnCrystalChanged(c.crystal);
  page.UserSelect(P::kPrescalerList, c.prescaler);
  // Picking the unit converts the 1 the edit holds; type over it.
  page.UserSelect(P::kUnitList, c.unit);
  page.UserType(P::kRateEdit, c.typed);
  EXPECT_EQ(Show(P::kRangeLabel), c.range);
  EXPECT_EQ(Show(P::kResultLabel), c.line);
  EXPECT_EQ(page.GetSettings().twbr, static_cast<int>(c.twbr));
  // The prescaler's list index is expected unchanged in TWSR; address and flags were not touched
  // and stay 0.
  EXPECT_TRUE(FragmentHas(InitRegisters(c.twbr, 0, static_cast<unsigned>(c.prescaler), 0)));
  EXPECT_TRUE(prompter.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, TwiTypedRate, testing::ValuesIn(kRates),
                         [](const auto& info) { return std::string(info.param.name); });

// Going to Hz multiplies the edit's number by 1000 and going to KHz divides it, and the result
// line follows in the new unit.
TEST_F(TwiPageTest, UnitSwitchConvertsTheShownRate) {
  page.UserType(P::kRateEdit, "100");
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kRateEdit), "100000");
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为100000.000 Hz,误差为0.000%");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kRateEdit), "100");
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为100.000 KHz,误差为0.000%");
  // To KHz the value keeps three decimals.
  page.UserSelect(P::kUnitList, kHz);
  page.UserType(P::kRateEdit, "1234.5678");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kRateEdit), "1.235");
  // The record takes the rate from the shown text, so the digits dropped by the conversion are
  // gone: 1234.5678 Hz is now 1.235 KHz.
  EXPECT_EQ(page.GetSettings().rate, 1.235);
  EXPECT_TRUE(prompter.entries.empty());
}

// A rate of 0 shows the same text in either unit, so no search runs; the line still
// changes its unit.
TEST_F(TwiPageTest, UnitSwitchOfAZeroRateChangesTheLineUnit) {
  page.UserType(P::kRateEdit, "0");
  // TWBR is still the 255 found for the initial 1 KHz, so the line shows 8000 / 526 = 15.209
  // without an error figure.
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为15.209 KHz");
  page.UserSelect(P::kUnitList, kHz);
  EXPECT_EQ(Show(P::kRateEdit), "0");
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为15209.125 Hz");
}

// Loading must also set the unit the next switch converts from; with a stale KHz the 400000 would
// not become 400. The TWBR of 2 comes from the search: 8000 / (16 + 4) = 400.
TEST_F(TwiPageTest, LoadedHertzRateConvertsOnTheUnitSwitch) {
  TwiSettings s;
  s.unit = kHz;
  s.rate = 400000;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kRateEdit), "400000");
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为400000.000 Hz,误差为0.000%");
  page.UserSelect(P::kUnitList, kKhz);
  EXPECT_EQ(Show(P::kRateEdit), "400");
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为400.000 KHz,误差为0.000%");
  EXPECT_EQ(page.GetSettings().twbr, 2);
}

// The first box is bit 7 and the last is bit 1, so the two give 0x80 + 0x02 = 0x82. The general
// call box is bit 0: it goes into the TWAR value but not into the address label.
TEST_F(TwiPageTest, AddressBoxesAndGeneralCall) {
  page.UserClick(P::kFirstAddressBox);
  page.UserClick(P::kLastAddressBox);
  EXPECT_EQ(Show(P::kAddressLabel), "0x82");
  EXPECT_EQ(page.GetSettings().twar, 0x82);
  page.UserClick(P::kGeneralCallCheck);
  EXPECT_EQ(Show(P::kAddressLabel), "0x82");
  EXPECT_EQ(page.GetSettings().twar, 0x83);
  page.UserClick(P::kInterruptCheck);
  page.UserClick(P::kEnableCheck);
  page.UserClick(P::kAckCheck);
  // TWBR is 255 because the rate was never typed, and 0x45 is the three control boxes together.
  EXPECT_TRUE(FragmentHas(InitRegisters(255, 0x83, 0, 0x45)));
  // Loading shows bits 7..1 in the boxes and bit 0 as TWGCE; lower-case hex.
  TwiSettings s;
  s.twar = 0xAB;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kAddressLabel), "0xaa");
  EXPECT_TRUE(page.IsChecked(P::kGeneralCallCheck));
  for (int id = P::kFirstAddressBox; id <= P::kLastAddressBox; ++id) {
    EXPECT_EQ(page.IsChecked(id), ((0xAA >> (7 - (id - P::kFirstAddressBox))) & 1) != 0) << id;
  }
  // Loading replaces the whole state, so the interrupt box clicked before is cleared by the
  // record's 0.
  EXPECT_FALSE(page.IsChecked(P::kInterruptCheck));
  EXPECT_EQ(page.GetSettings().twar, 0xAB);
}

// Without a rate to search for, the line shows what TWBR and the prescaler give, and
// follows a prescaler or crystal change; TWBR stays.
TEST_F(TwiPageTest, NoUsableRateShowsTheRegisterRate) {
  struct Case {
    const char* typed;
    std::size_t complaints;
  } cases[] = {{"0", 0}, {"abc", 1}, {"-5", 0}, {"1e400", 1}, {"0.000", 0}};
  for (const Case& c : cases) {
    // Brings the page back to prescaler 1 and TWBR 32, since the previous case left its unusable
    // text and prescaler 16 behind. Selecting the prescaler with such text may itself complain,
    // which is why the prompts are cleared afterwards.
    page.UserSelect(P::kPrescalerList, 0);
    page.UserType(P::kRateEdit, "100");
    ASSERT_EQ(page.GetSettings().twbr, 32);
    prompter.entries.clear();
    page.UserType(P::kRateEdit, c.typed);
    // Text that is no number, or one too large for a double such as 1e400, is complained about;
    // zero and negative numbers are quietly taken as no wanted rate.
    EXPECT_EQ(Complaints(), c.complaints) << c.typed;
    EXPECT_EQ(Show(P::kResultLabel), "产生的频率为100.000 KHz") << c.typed;
    page.UserSelect(P::kPrescalerList, 2);
    // Prescaler 16 with TWBR still 32: 8000 / (16 + 2 * 32 * 16) = 7.692 KHz.
    EXPECT_EQ(Show(P::kResultLabel), "产生的频率为7.692 KHz") << c.typed;
    // The prescaler change reads the edit again and so complains a second time. This is counted
    // before GetSettings below, which reads the edit too.
    EXPECT_EQ(Complaints(), 2 * c.complaints) << c.typed;
    EXPECT_EQ(page.GetSettings().twbr, 32);
    EXPECT_TRUE(FragmentHas(InitRegisters(32, 0, 2, 0))) << c.typed;
  }
}

// With a wanted rate of 0 the loaded TWBR is kept and not searched for: 4915.2 / (16 + 2 * 1 * 16)
// = 102.4 KHz.
TEST_F(TwiPageTest, LoadedRecordWithoutWantedRate) {
  page.OnCrystalChanged(4.9152);
  ASSERT_EQ(Show(P::kResultLabel), "产生的最接近频率为9.344 KHz,误差为834.449%");
  TwiSettings s;
  s.rate = 0;
  s.twbr = 1;
  s.prescaler = 2;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为102.400 KHz");
  EXPECT_TRUE(FragmentHas(InitRegisters(1, 0, 2, 0)));
  s.unit = kHz;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为102400.000 Hz");
  // A value the register cannot hold is kept as the register would hold it.
  s.twbr = 0x101;
  page.SetSettings(s);
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为102400.000 Hz");
  EXPECT_EQ(page.GetSettings().twbr, 1);
  EXPECT_TRUE(prompter.entries.empty());
}

// A trailing point or an empty edit is taken as typing in progress: the line and TWBR stay as the
// last complete number left them.
TEST_F(TwiPageTest, TextBeingTypedIsLeftAlone) {
  page.UserType(P::kRateEdit, "100");
  const std::string line = Show(P::kResultLabel);
  for (const char* typed : {"10.", ""}) {
    page.UserType(P::kRateEdit, typed);
    EXPECT_EQ(Show(P::kResultLabel), line) << typed;
    EXPECT_EQ(page.GetSettings().twbr, 32) << typed;
  }
  prompter.entries.clear();
  page.UserType(P::kRateEdit, "10.");
  page.UserSelect(P::kPrescalerList, 1);
  // A prescaler change does redraw the line, with the rate of TWBR 32 at prescaler 4: 8000 / (16 +
  // 256) = 29.412 KHz.
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为29.412 KHz");
  page.UserType(P::kRateEdit, "10.5");
  // Once the number is complete the search runs again: TWBR 93 gives 8000 / (16 + 744) = 10.526.
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为10.526 KHz,误差为0.251%");
  EXPECT_EQ(page.GetSettings().twbr, 93);
  EXPECT_TRUE(prompter.entries.empty());
}

// The wanted rate stays and TWBR moves from 32 to 72, as 16000 / (16 + 144) is again 100 KHz.
TEST_F(TwiPageTest, CrystalChangeSearchesAgain) {
  page.UserType(P::kRateEdit, "100");
  page.OnCrystalChanged(16.0);
  EXPECT_EQ(Show(P::kRangeLabel),
            "TWI的通信速率范围为30.42 KHz ~ 1000.00 KHz\r注:主机速率不应超过444.444 KHz");
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为100.000 KHz,误差为0.000%");
  EXPECT_EQ(page.GetSettings().twbr, 72);
}

// A prescaler index outside the list clears the selection and the range line; the page
// and its code go on with the prescaler it had.
TEST_F(TwiPageTest, LoadedPrescalerOutsideTheList) {
  // Sets prescaler 4 first, so that keeping it can be told from falling back to the first item.
  page.UserSelect(P::kPrescalerList, 1);
  TwiSettings s;
  s.prescaler = 7;
  s.rate = 100;
  page.SetSettings(s);
  // The page goes on with the prescaler it had, and shows it.
  EXPECT_EQ(page.Selection(P::kPrescalerList), 1);
  EXPECT_EQ(Show(P::kRangeLabel),
            "TWI的通速率范围为3.89 KHz ~ 500.00 KHz\r注:主机速率不应超过83.333 KHz");
  // The loaded rate is still searched for, with the kept prescaler: 8000 / (16 + 2 * 8 * 4) = 100
  // KHz at TWBR 8.
  EXPECT_EQ(Show(P::kResultLabel), "产生的最接近频率为100.000 KHz,误差为0.000%");
  EXPECT_EQ(page.GetSettings().prescaler, 1);
  EXPECT_TRUE(FragmentHas(InitRegisters(8, 0, 1, 0)));
}

// NaN cannot be searched for, so the loaded TWBR of 10 stays and the line shows 8000 / 36 =
// 222.222 KHz. Loading complains once although it refreshes several controls; GetSettings reads
// the edit anew and complains once more.
TEST_F(TwiPageTest, UnusableLoadedRateIsReportedOncePerAction) {
  TwiSettings s;
  s.rate = std::nan("");
  s.twbr = 10;
  page.SetSettings(s);
  EXPECT_EQ(Complaints(), 1u);
  EXPECT_EQ(Show(P::kRateEdit), "nan");
  EXPECT_EQ(Show(P::kResultLabel), "产生的频率为222.222 KHz");
  page.GetSettings();
  EXPECT_EQ(Complaints(), 2u);
  page.UserType(P::kRateEdit, "400");
  EXPECT_EQ(Complaints(), 2u);
  EXPECT_EQ(page.GetSettings().twbr, 2);
}

// Sends a record through Pack and Unpack into a second page and compares the controls one by one,
// so derived labels have to match as well as the stored fields.
TEST_F(TwiPageTest, RecordLoadsBackToTheSamePage) {
  page.UserSelect(P::kPrescalerList, 1);
  page.UserSelect(P::kUnitList, kHz);
  page.UserType(P::kRateEdit, "25000");
  page.UserClick(P::kFirstAddressBox + 2);
  page.UserClick(P::kGeneralCallCheck);
  page.UserClick(P::kEnableCheck);
  TwiSettings saved = page.GetSettings();
  EXPECT_EQ(TwiSettings::Unpack(saved.Pack()), saved);

  test::RecordingPrompter otherPrompter;
  TwiPage other{otherPrompter};
  other.Create();
  // The second page is given the same 8 MHz before loading, since its range and result lines
  // depend on the crystal.
  other.OnCrystalChanged(8.0);
  other.SetSettings(TwiSettings::Unpack(saved.Pack()));
  for (const Control& c : page.Controls()) {
    EXPECT_EQ(other.Get(c.id).text, c.text) << c.id;
    EXPECT_EQ(other.Get(c.id).checked, c.checked) << c.id;
    EXPECT_EQ(other.Get(c.id).selection, c.selection) << c.id;
  }
  EXPECT_EQ(other.GenerateCode(DeviceOf("M32")).text, Fragment());
}

}  // namespace
}  // namespace megainit
