// The USART page as the user drives it: the lists and notes, the baud field (typed or
// picked), U2X and the synchronous mode, loading records, and the property that the
// page always shows what the generated code writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "peripherals/usart/BaudRate.h"
#include "peripherals/usart/UsartPage.h"
#include "support/RandomWalk.h"
#include "support/RecordingPrompter.h"
#include "support/SourceReading.h"

namespace megainit {
namespace {

using P = UsartPage;

// Indexed by the parity list's item, which is also the two-bit parity value in UCSRC, so the order
// here must match the list.
const char* const kParityNotes[] = {"你没有使用校验位", "该位保留,请选其它",
                                    "偶校验是把要发送的每一位都异或得到的结果",
                                    "奇校验是把要发送的每一位都异或后取反得到的结果"};

// The message for a range, the rate UBRR makes (in whole bit/s) and, when there is a
// wanted rate, the error against the exact rate.
std::string Message(int lowest, double highestK, int nearest, double exact, int wanted) {
  // Kept apart from the page's own formatting, so that a test compares two separate workings of
  // the same message.
  char text[160];
  // Above 1000 the rate is shown in kbit/s with three decimals, otherwise in whole bit/s. The rate
  // comes in already cut to a whole number, so 19230.77 reads 19.230, not 19.231. The returned
  // length is where the error part is appended.
  int n = nearest > 1000
              ? std::snprintf(text, sizeof text,
                              "可产生的波特率范围为%d bit~ %.3f Kbit\r最接近的波特率为%.3f kbit/s",
                              lowest, highestK, nearest / 1000.0)
              : std::snprintf(text, sizeof text,
                              "可产生的波特率范围为%d bit~ %.3f Kbit\r最接近的波特率为%d bit/s",
                              lowest, highestK, nearest);
  // A wanted rate of zero or less has no error figure, which also keeps the division below from
  // dividing by zero.
  if (wanted > 0) {
    // The error uses the uncut rate. For 300 at 8 MHz the exact rate is 299.94, an error of 0.02%;
    // the shown 299 would give 0.33%.
    double error = std::fabs(wanted - exact) / wanted;
    std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ",误差为%.2f%%",
                  error * 100.0);
  }
  return text;
}

// A created page at 8 MHz, with 19200 in the baud field. The fixture keeps its own copy of the
// crystal to work out what the page ought to show.
class UsartPageTest : public testing::Test {
 protected:
  UsartPageTest() {
    page.Create();
    SetCrystal(8.0);
  }
  // Change the crystal through this method and not on the page directly. Otherwise crystalHz goes
  // stale and ExpectPageShowsItsRegisters computes with the wrong clock.
  void SetCrystal(double mhz) {
    page.OnCrystalChanged(mhz);
    crystalHz = static_cast<int>(mhz * 1000000.0);
  }
  void Tick(int id, bool ticked) {
    if (page.IsChecked(id) != ticked) page.UserClick(id);
  }

  // What the page must show for the registers its code writes, worked out here from
  // the data sheet: BAUD = f / (k * (UBRR + 1)), k = 2 synchronous, else 8 with U2X and
  // 16 without; the field layout of UCSRA, UCSRB and UCSRC.
  void ExpectPageShowsItsRegisters() {
    std::string text = page.GenerateCode(DeviceOf("M32")).text;
    int ucsra = test::HexAfter(text, " UCSRA = 0x");
    int ucsrc = test::HexAfter(text, " UCSRC = BIT(URSEL) | 0x");
    int ubrrl = test::HexAfter(text, " UBRRL = 0x");
    int ubrrh = test::HexAfter(text, " UBRRH = 0x");
    // The code writes UCSRB twice. The first write follows the opening brace; the one holding the
    // enable bits follows the UBRRH line, so the leading semicolon and line break select it.
    int ucsrb = test::HexAfter(text, ";\r\n UCSRB = 0x");
    // On these chips UBRRH and UCSRC share one address, and bit 7 decides which of them a write
    // reaches. A high nibble other than zero could send the rate into the wrong register.
    EXPECT_EQ(ubrrh & 0xF0, 0) << "UBRRH must not reach URSEL";
    // Only U2X (0x02) and MPCM (0x01) may be set in UCSRA.
    EXPECT_EQ(ucsra & ~0x03, 0);
    auto bit = [](int value, int mask) { return (value & mask) != 0; };
    EXPECT_EQ(page.IsChecked(P::kRxcieCheck), bit(ucsrb, 0x80));
    EXPECT_EQ(page.IsChecked(P::kTxcieCheck), bit(ucsrb, 0x40));
    EXPECT_EQ(page.IsChecked(P::kUdrieCheck), bit(ucsrb, 0x20));
    EXPECT_EQ(page.IsChecked(P::kRxenCheck), bit(ucsrb, 0x10));
    EXPECT_EQ(page.IsChecked(P::kTxenCheck), bit(ucsrb, 0x08));
    EXPECT_EQ(page.IsChecked(P::kU2xCheck), bit(ucsra, 0x02));
    EXPECT_EQ(page.IsChecked(P::kMpcmCheck), bit(ucsra, 0x01));
    bool synchronous = bit(ucsrc, 0x40);
    // A list without a selection, as after loading an index outside it, has nothing to compare
    // with the register and is skipped.
    auto expectList = [this](int list, int value) {
      if (page.Selection(list) >= 0) {
        EXPECT_EQ(page.Selection(list), value) << list;
      }
    };
    expectList(P::kModeList, synchronous ? 1 : 0);
    expectList(P::kParityList, (ucsrc >> 4) & 3);
    expectList(P::kStopList, (ucsrc >> 3) & 1);
    // The size is split over two registers: bit 2 comes from UCSRB, the lower two bits from UCSRC.
    // Item 7, nine bits, needs 4 from the first and 3 from the second.
    expectList(P::kSizeList, (ucsrb & 0x04) | ((ucsrc >> 1) & 3));
    expectList(P::kPolarityList, ucsrc & 1);
    int parity = page.Selection(P::kParityList);
    EXPECT_EQ(page.Text(P::kParityNote), parity >= 0 ? kParityNotes[parity] : "");
    // With no mode selected neither branch runs, and the locks and the mode note are left
    // unchecked here.
    if (page.Selection(P::kModeList) == 1) {
      EXPECT_FALSE(page.IsEnabled(P::kU2xCheck));
      EXPECT_FALSE(page.IsChecked(P::kU2xCheck));
      EXPECT_TRUE(page.IsEnabled(P::kPolarityList));
      char note[96];
      // A quarter of the crystal, in thousands: 8000000 / 4000 gives 2000.000 K.
      std::snprintf(note, sizeof note, "如果是作为从机,同步频率不应大于%.3f K", crystalHz / 4000.0);
      EXPECT_EQ(page.Text(P::kModeNote), note);
    } else if (page.Selection(P::kModeList) == 0) {
      EXPECT_TRUE(page.IsEnabled(P::kU2xCheck));
      EXPECT_FALSE(page.IsEnabled(P::kPolarityList));
      EXPECT_EQ(page.Text(P::kModeNote), "工作于异步模式");
    }

    // UBRR has 12 bits. For 1666, UBRRH holds 6 and UBRRL 0x82: 6 * 256 + 130.
    int ubrr = (ubrrh & 0x0F) << 8 | ubrrl;
    // The mode is tested first, so a synchronous page uses 2 whatever U2X says.
    int k = synchronous ? 2 : bit(ucsra, 0x02) ? 8 : 16;
    // Whole-number division cuts the fraction, as the message does; the next line keeps it for the
    // error.
    int nearest = crystalHz / (k * (ubrr + 1));
    double exact = crystalHz / (k * (ubrr + 1.0));
    // The slowest rate belongs to the largest UBRR, 4095, whose divisor is 4096.
    double lowest = crystalHz / (k * 4096.0);
    // Taken from the settings and not from the field, which may hold text without a rate while the
    // page keeps the last valid one.
    int wanted = page.GetSettings().baud;
    // The lowest rate is rounded, so 168.75 shows as 169. The highest is 4096 times the lowest,
    // and 4.096 gives it in Kbit directly.
    EXPECT_EQ(page.Text(P::kBaudMessage),
              Message(static_cast<int>(lowest + 0.5), lowest * 4.096, nearest, exact, wanted))
        << "UBRR " << ubrr << ", k " << k << ", wanted " << wanted;
    // The wanted rate is what the field says, whenever the field holds a rate.
    if (std::optional<std::int32_t> typed = WantedBaud(page.Text(P::kBaudCombo))) {
      EXPECT_EQ(wanted, *typed) << page.Text(P::kBaudCombo);
    }
  }

  // Acts as a save and load into another window. The crystal is set before the record because
  // loading searches UBRR under the crystal the page then knows. The fresh page shares the
  // fixture's prompter, so a prompt it raised would show up in the test's final check.
  UsartSettings LoadedInFreshPage(const UsartSettings& settings) {
    UsartPage fresh(prompter);
    fresh.Create();
    fresh.OnCrystalChanged(crystalHz / 1000000.0);
    fresh.SetSettings(settings);
    return fresh.GetSettings();
  }

  // Declared before the page, since members are built in this order and the page is constructed
  // from it.
  test::RecordingPrompter prompter;
  UsartPage page{prompter};
  int crystalHz = 0;
};

TEST_F(UsartPageTest, FreshPage) {
  struct List {
    int id;
    std::vector<std::string> items;
    int selection;
  } lists[] = {
      {P::kModeList, {"异步工作模式", "同步工作模式"}, 0},
      {P::kParityList, {"禁止", "保留", "偶较验", "奇较验"}, 2},
      {P::kStopList, {"1", "2"}, 0},
      {P::kSizeList, {"5位", "6位", "7位", "8位", "保留", "保留", "保留", "9位"}, 7},
      {P::kPolarityList, {"XCK↑发, XCK↓收", "XCK↓发, XCK↑收"}, 0},
      {P::kBaudCombo,
       {"300", "600", "900", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400",
        "57600", "76800", "115200", "128000", "256000"},
       8},
  };
  for (const List& l : lists) {
    EXPECT_EQ(page.Get(l.id).items, l.items) << l.id;
    EXPECT_EQ(page.Selection(l.id), l.selection) << l.id;
  }
  EXPECT_TRUE(page.Get(P::kBaudCombo).editable);
  EXPECT_EQ(page.Text(P::kBaudCombo), "19200");
  EXPECT_EQ(page.Text(P::kModeNote), "工作于异步模式");
  EXPECT_EQ(page.Text(P::kParityNote), "偶校验是把要发送的每一位都异或得到的结果");
  EXPECT_EQ(page.Text(P::kStopNote), "接收器忽略这一位的设置");
  EXPECT_EQ(page.Text(P::kSizeNote), "根据发送的需要选择发送数据的长度");
  EXPECT_EQ(page.Text(P::kPolarityNote), "这里可以设置输出数据的改变与输入数据采样");
  EXPECT_EQ(page.Text(P::kBaudMessage),
            "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为19.230 kbit/s,误差为0.16%");
  EXPECT_FALSE(page.IsEnabled(P::kPolarityList));
  // A default record must equal a fresh page's in each field but UBRR, which depends on the
  // crystal: 500000 / 19200 is 26.04, so the divisor is 26 and UBRR 25.
  UsartSettings expected;
  expected.ubrr = 25;
  EXPECT_EQ(page.GetSettings(), expected);
  ExpectPageShowsItsRegisters();
  EXPECT_TRUE(prompter.entries.empty());
}

// Before the main window tells it the crystal, the page computes with 0 Hz.
TEST(UsartPageBeforeTheCrystal, ShowsNoRange) {
  // Built by hand, because the fixture would already have set 8 MHz. With 0 Hz the made rate is 0,
  // and its distance from the wanted 19200 is the full 100%.
  test::RecordingPrompter prompter;
  UsartPage page{prompter};
  page.Create();
  EXPECT_EQ(page.Text(P::kBaudMessage),
            "可产生的波特率范围为0 bit~ 0.000 Kbit\r最接近的波特率为0 bit/s,误差为100.00%");
  EXPECT_EQ(page.GetSettings().ubrr, 0);
}

// One user action on the page: a click, a pick of an item or typing into the baud field.
struct Step {
  // The kind decides which of the other members count: item for a pick, text for typing. A click
  // uses the id alone.
  enum Kind { kClick, kPick, kType } kind;
  int id = 0;
  int item = 0;
  const char* text = "";
};

// The steps start from a fresh page on which the case's crystal has been set; the last three
// members are what the page must then report.
struct SearchCase {
  const char* name;
  double mhz;
  std::vector<Step> steps;
  int ubrr;
  int baud;
  const char* message;
};

// UBRR is one less than the divisor nearest to clock / (k * rate). For 300 at 8 MHz, 500000 / 300
// is 1666.7, so the divisor is 1667 and UBRR 1666. For 100 at 16 MHz the divisor would be 10000,
// beyond 12 bits, so UBRR stops at 4095 and the error grows to 144.14%. Of the text 26092bps only
// the leading digits count.
const std::vector<SearchCase> kSearches{
    {"Typed9600At11MHz",
     11.0592,
     {{Step::kType, P::kBaudCombo, 0, "9600"}},
     71,
     9600,
     "可产生的波特率范围为169 bit~ 691.200 Kbit\r最接近的波特率为9.600 kbit/s,误差为0.00%"},
    {"Picked300",
     8.0,
     {{Step::kPick, P::kBaudCombo, 0}},
     1666,
     300,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为299 bit/s,误差为0.02%"},
    {"U2xAt9600",
     8.0,
     {{Step::kType, P::kBaudCombo, 0, "9600"}, {Step::kClick, P::kU2xCheck}},
     103,
     9600,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为9.615 kbit/s,误差为0.16%"},
    {"SynchronousAt9600",
     8.0,
     {{Step::kClick, P::kU2xCheck},
      {Step::kType, P::kBaudCombo, 0, "9600"},
      {Step::kPick, P::kModeList, 1}},
     416,
     9600,
     "可产生的波特率范围为977 bit~ 4000.000 Kbit\r最接近的波特率为9.592 kbit/s,误差为0.08%"},
    {"Picked256000",
     8.0,
     {{Step::kPick, P::kBaudCombo, 15}},
     1,
     256000,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为250.000 kbit/s,误差为2.34%"},
    {"Typed100At16MHz",
     16.0,
     {{Step::kType, P::kBaudCombo, 0, "100"}},
     4095,
     100,
     "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为244 bit/s,误差为144.14%"},
    {"TypedWithTrailingText",
     8.0,
     {{Step::kType, P::kBaudCombo, 0, "26092bps"}},
     18,
     26092,
     "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为26.315 kbit/s,误差为0.86%"},
};

// Joins the page fixture with the table parameter, so a case can use SetCrystal and the register
// check.
class UsartSearch : public UsartPageTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(UsartSearch, UbrrRateAndMessage) {
  const SearchCase& c = GetParam();
  SetCrystal(c.mhz);
  for (const Step& s : c.steps) {
    if (s.kind == Step::kClick) page.UserClick(s.id);
    if (s.kind == Step::kPick) page.UserSelect(s.id, s.item);
    if (s.kind == Step::kType) page.UserType(s.id, s.text);
  }
  UsartSettings settings = page.GetSettings();
  EXPECT_EQ(settings.ubrr, c.ubrr);
  EXPECT_EQ(settings.baud, c.baud);
  EXPECT_EQ(page.Text(P::kBaudMessage), c.message);
  // The table's literals pin chosen results; this check works the same page out again from the
  // generated registers.
  ExpectPageShowsItsRegisters();
}

// Google Test needs unique names of letters, digits or underscores here, so a new row's name must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Table, UsartSearch, testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsartPageTest, PickingPutsTheItemIntoTheField) {
  page.UserType(P::kBaudCombo, "26092");
  // Item 13 is 115200. The typed rate before it shows that a pick replaces text which matched no
  // item.
  page.UserSelect(P::kBaudCombo, 13);
  EXPECT_EQ(page.Text(P::kBaudCombo), "115200");
  EXPECT_EQ(page.GetSettings().baud, 115200);
}

TEST_F(UsartPageTest, TextWithoutARateChangesNothing) {
  // A rate other than the initial 19200, so falling back to the default would be noticed as well
  // as taking over the bad text.
  page.UserType(P::kBaudCombo, "9600");
  UsartSettings before = page.GetSettings();
  std::string message = page.Text(P::kBaudMessage);
  // No number, no text, zero, a fraction whose whole part is zero, and a negative number: none of
  // them is a rate.
  for (const char* text : {"abc", "", "0", "0.5", "-9600"}) {
    page.UserType(P::kBaudCombo, text);
    EXPECT_EQ(page.GetSettings(), before) << '"' << text << '"';
    EXPECT_EQ(page.Text(P::kBaudMessage), message) << '"' << text << '"';
  }
  EXPECT_TRUE(prompter.entries.empty());
}

// With no rate in the field, a crystal, U2X or mode change keeps UBRR, and the message
// tells what that UBRR now makes, so the figures never part from the code.
TEST_F(UsartPageTest, WithoutARateTheFiguresFollowTheKeptUbrr) {
  page.UserType(P::kBaudCombo, "abc");
  SetCrystal(16.0);
  // UBRR 25 was found for 19200 at 8 MHz. At 16 MHz it makes 1000000 / 26 = 38461 bit/s, and the
  // error is still measured against 19200, hence 100.32%.
  EXPECT_EQ(page.GetSettings().ubrr, 25);
  EXPECT_EQ(
      page.Text(P::kBaudMessage),
      "可产生的波特率范围为244 bit~ 1000.000 Kbit\r最接近的波特率为38.461 kbit/s,误差为100.32%");
  page.UserClick(P::kU2xCheck);
  EXPECT_EQ(
      page.Text(P::kBaudMessage),
      "可产生的波特率范围为488 bit~ 2000.000 Kbit\r最接近的波特率为76.923 kbit/s,误差为300.64%");
  ExpectPageShowsItsRegisters();
  // A valid rate starts the search again under the current crystal and U2X: 2000000 / 19200 is
  // 104.2, so UBRR becomes 103.
  page.UserType(P::kBaudCombo, "19200");
  EXPECT_EQ(page.GetSettings().ubrr, 103);
}

TEST_F(UsartPageTest, SynchronousModeClearsAndLocksU2x) {
  page.UserClick(P::kU2xCheck);
  page.UserSelect(P::kModeList, 1);
  EXPECT_FALSE(page.IsChecked(P::kU2xCheck));
  EXPECT_FALSE(page.IsEnabled(P::kU2xCheck));
  EXPECT_TRUE(page.IsEnabled(P::kPolarityList));
  EXPECT_EQ(page.Text(P::kModeNote), "如果是作为从机,同步频率不应大于2000.000 K");
  EXPECT_EQ(page.GetSettings().u2x, 0);
  // Going back to asynchronous mode unlocks U2X but does not bring back the tick that synchronous
  // mode cleared.
  page.UserSelect(P::kModeList, 0);
  EXPECT_TRUE(page.IsEnabled(P::kU2xCheck));
  EXPECT_FALSE(page.IsChecked(P::kU2xCheck));
  EXPECT_FALSE(page.IsEnabled(P::kPolarityList));
  EXPECT_EQ(page.Text(P::kModeNote), "工作于异步模式");
}

TEST_F(UsartPageTest, ParityNotes) {
  for (int item = 0; item < 4; ++item) {
    page.UserSelect(P::kParityList, item);
    EXPECT_EQ(page.Text(P::kParityNote), kParityNotes[item]);
  }
}

// UBRR 18 is what the search finds for 26092 at 8 MHz: 500000 / 26092 is 19.2, so the divisor is
// 19. At that crystal the record therefore comes back unchanged. Another crystal or rate needs
// another UBRR here.
UsartSettings LoadedRecord() {
  UsartSettings s;
  s.mode = 0;
  s.parity = 3;
  s.stopBits = 1;
  s.charSize = 3;
  s.polarity = 1;
  s.ubrr = 18;
  s.rxcie = 1;
  s.txen = 1;
  s.rxen = 1;
  s.u2x = 0;
  s.baud = 26092;
  return s;
}

TEST_F(UsartPageTest, LoadedRecordIsShownAndReportedBack) {
  UsartSettings s = LoadedRecord();
  page.SetSettings(s);
  EXPECT_EQ(page.Text(P::kBaudCombo), "26092");
  EXPECT_EQ(page.SelectedText(P::kParityList), "奇较验");
  EXPECT_EQ(page.Text(P::kParityNote), kParityNotes[3]);
  EXPECT_EQ(page.SelectedText(P::kStopList), "2");
  EXPECT_EQ(page.SelectedText(P::kSizeList), "8位");
  EXPECT_EQ(page.SelectedText(P::kPolarityList), "XCK↓发, XCK↑收");
  EXPECT_TRUE(page.IsChecked(P::kRxcieCheck));
  EXPECT_TRUE(page.IsChecked(P::kTxenCheck));
  EXPECT_EQ(page.Text(P::kBaudMessage),
            "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为26.315 kbit/s,误差为0.86%");
  // The polarity comes back too, although its list is disabled in asynchronous mode.
  EXPECT_EQ(page.GetSettings(), s);
  EXPECT_TRUE(prompter.entries.empty());
  ExpectPageShowsItsRegisters();
}

// The stored UBRR comes from the last search under the crystal of then; loading runs
// the search again under the crystal of now.
TEST_F(UsartPageTest, LoadingSearchesAgainForTheCurrentCrystal) {
  SetCrystal(16.0);
  page.SetSettings(LoadedRecord());
  // At 16 MHz the divisor is 1000000 / 26092, about 38, so the stored 18 gives way to 37.
  EXPECT_EQ(page.GetSettings().ubrr, 37);
  ExpectPageShowsItsRegisters();
}

// A record whose rate is no rate keeps its UBRR (to the chip's 12 bits) and that rate,
// so it saves back as loaded; the message has no error figure then. A list index outside
// its list leaves the list without a selection.
TEST_F(UsartPageTest, HandEditedRecords) {
  UsartSettings s = LoadedRecord();
  s.baud = 0;
  // One bit above the 12 that UBRR has: 0x1033 must come back as 0x033, which is 51.
  s.ubrr = 0x1033;
  // Leaves a valid rate on the page, so the load has to replace it with the record's 0 rather than
  // keep it.
  page.UserType(P::kBaudCombo, "9600");
  page.SetSettings(s);
  EXPECT_EQ(page.Text(P::kBaudCombo), "0");
  UsartSettings shown = page.GetSettings();
  EXPECT_EQ(shown.ubrr, 0x033);
  EXPECT_EQ(shown.baud, 0);
  EXPECT_EQ(page.Text(P::kBaudMessage),
            "可产生的波特率范围为122 bit~ 500.000 Kbit\r最接近的波特率为9.615 kbit/s");
  ExpectPageShowsItsRegisters();
  page.UserType(P::kBaudCombo, "abc");  // still no rate: nothing changes
  EXPECT_EQ(page.GetSettings(), shown);
  // The record the page reports has its UBRR already cut to 12 bits, so a second load changes
  // nothing.
  page.SetSettings(shown);
  EXPECT_EQ(page.GetSettings(), shown);
  page.UserType(P::kBaudCombo, "9600");
  EXPECT_EQ(page.GetSettings().ubrr, 51);

  s = LoadedRecord();
  // Mode 2, parity -1 and size 8 lie just outside their lists. The flag 7 counts as ticked and is
  // reported back as 1.
  s.mode = 2;
  s.parity = -1;
  s.charSize = 8;
  s.rxcie = 7;
  page.SetSettings(s);
  EXPECT_EQ(page.Selection(P::kModeList), -1);
  EXPECT_EQ(page.Text(P::kModeNote), "");
  EXPECT_EQ(page.Text(P::kParityNote), "");
  EXPECT_EQ(page.Selection(P::kSizeList), -1);
  EXPECT_TRUE(page.IsChecked(P::kRxcieCheck));
  EXPECT_EQ(page.GetSettings().rxcie, 1);
  // Any mode but 0 counts as synchronous, in the search as in the code.
  EXPECT_EQ(page.GetSettings().ubrr, 152);
  ExpectPageShowsItsRegisters();
}

TEST_F(UsartPageTest, RandomActionsAndRecordsKeepThePageTrueToTheCode) {
  // The pick bounds further down are written as numbers: 0 to 7 for these crystals, 6 for the
  // boxes, 5 for the lists and 9 for the texts. Change them together with the arrays.
  const double crystals[] = {1.0, 1.8432, 3.6864, 4.9152, 8.0, 11.0592, 14.7456, 16.0};
  const int checks[] = {P::kU2xCheck,  P::kRxcieCheck, P::kTxcieCheck, P::kUdrieCheck,
                        P::kRxenCheck, P::kTxenCheck,  P::kMpcmCheck};
  const int lists[] = {P::kModeList, P::kParityList,   P::kStopList,
                       P::kSizeList, P::kPolarityList, P::kBaudCombo};
  const char* texts[] = {"9600", "abc", "", "0", "-5", "115200", "1e12", "26092", "300x", "1"};
  test::RandomWalk walk(1094);
  auto pick = [&walk](int low, int high) { return walk.Pick(low, high); };
  auto randomRecord = [&] {
    // A quarter of the records hold no rate, so their UBRR stays as loaded.
    std::int32_t baud = pick(0, 3) == 0 ? pick(-100, 0) : pick(1, 300000);
    // List indexes and flags reach one step outside their valid range at both ends, and UBRR goes
    // below zero and past 12 bits. Values in braces are evaluated left to right, so the picks are
    // drawn in a fixed order.
    return UsartSettings{pick(-1, 2),     pick(-1, 4), pick(-1, 2), pick(-1, 8), pick(-1, 2),
                         pick(-5, 70000), pick(-1, 2), pick(-1, 2), pick(-1, 2), pick(-1, 2),
                         pick(-1, 2),     pick(-1, 2), pick(-1, 2), baud};
  };
  walk.Run(3000,
           {
               [&] { page.UserClick(checks[pick(0, 6)]); },
               [&] {
                 int list = lists[pick(0, 5)];
                 page.UserSelect(list, pick(0, static_cast<int>(page.Get(list).items.size()) - 1));
               },
               [&] {
                 // Half of the typing uses the fixed texts, some without a rate; the other half
                 // types numbers up to 600000, more than several of the crystals can reach.
                 page.UserType(P::kBaudCombo, pick(0, 1) == 0 ? texts[pick(0, 9)]
                                                              : std::to_string(pick(1, 600000)));
               },
               [&] { SetCrystal(crystals[pick(0, 7)]); },
               [&] { page.SetSettings(randomRecord()); },
               [&] { page.SetSettings(page.GetSettings()); },  // what a save and a load do
               [&] {
                 // Any record, loaded into a fresh window's page and saved, loads and
                 // saves back the same.
                 UsartSettings saved =
                     LoadedInFreshPage(pick(0, 1) == 0 ? page.GetSettings() : randomRecord());
                 // The first load may tidy a record, cutting UBRR or turning a flag of 2 into 1.
                 // So the comparison starts from the saved record, which must then stay the same.
                 EXPECT_EQ(LoadedInFreshPage(saved), saved);
               },
           },
           [&] { ExpectPageShowsItsRegisters(); });
  EXPECT_TRUE(prompter.entries.empty());
}

}  // namespace
}  // namespace megainit
