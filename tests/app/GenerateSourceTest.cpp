// The PORT question, select-by-text of the main window's lists, and the function-select
// record as the source assembly reads it.
#include <gtest/gtest.h>

#include "support/Workbench.h"

namespace megainit::test {
namespace {

constexpr const char* kQuestion = "你没有设置端口输入\\输出特性,是否要要现在设置";

// Answering no must leave the source text, the tabs and the PORT box as they were, after exactly
// one question.
TEST(PortQuestionTest, NoChangesNothing) {
  Workbench bench;
  bench.Use("PORT");
  std::string previous = bench.Generate();
  bench.dialog.function().UserClick(RowOf(PageId::kPort).checkId);  // clear PORT: view emptied
  // Clearing PORT emptied the view, so the text is put back; otherwise an unchanged view would
  // only prove that empty stayed empty.
  bench.dialog.code().SetCodeText(previous);
  auto tabs = bench.dialog.tab().TabTitles();
  bench.prompter.answers = {false};
  bench.dialog.GenerateSource();
  ASSERT_EQ(bench.prompter.entries.size(), 1u);
  EXPECT_EQ(bench.prompter.entries[0].text, kQuestion);
  EXPECT_EQ(bench.prompter.entries[0].caption, "警告");
  EXPECT_TRUE(bench.prompter.entries[0].question);
  EXPECT_EQ(bench.dialog.code().CodeText(), previous);
  EXPECT_EQ(bench.dialog.tab().TabTitles(), tabs);
  EXPECT_FALSE(bench.dialog.function().IsChecked(RowOf(PageId::kPort).checkId));
}

// Yes only prepares the page: PORT is ticked, gets its tab between the two fixed ones and comes to
// the front, while the code view stays empty until the next request.
TEST(PortQuestionTest, YesTicksPortAndShowsItsPageWithoutGenerating) {
  Workbench bench;
  bench.prompter.answers = {true};
  bench.dialog.GenerateSource();
  EXPECT_TRUE(bench.dialog.function().IsChecked(RowOf(PageId::kPort).checkId));
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "PORT", "代码浏览"}));
  EXPECT_EQ(bench.dialog.tab().CurrentEntry()->title, "PORT");
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
  EXPECT_EQ(bench.dialog.function().GetSettings().fields[MakeSettings::kPort], 1);
}

// Ticking PORT must not revive other boxes. Tab 0 is the function page, so tab 1 is SPI; after the
// answer both its box, 1007, and its record field must still be clear.
TEST(PortQuestionTest, YesDoesNotBringBackABoxClosedByItsTab) {
  Workbench bench;
  bench.Use("SPI");
  bench.dialog.tab().UserDoubleClickTab(1);  // closes SPI; the box shows clear
  bench.prompter.answers = {true};
  bench.dialog.GenerateSource();
  EXPECT_FALSE(bench.dialog.function().IsChecked(1007));
  EXPECT_EQ(bench.dialog.function().GetSettings().fields[MakeSettings::kSpi], 0);
}

// List order decides between several matches: "M" fits every device and takes M8, while "m1"
// passes over it to M16.
TEST(SelectByTextTest, FirstItemBeginningWithTheTextCaseIgnored) {
  Workbench bench;
  struct Case {
    int list;
    const char* text;
    const char* selected;  // nullptr: no item matches, the selection stays
  } cases[] = {
      {MainDialog::kCrystalList, "1", "1.0000"},   {MainDialog::kCrystalList, "10", "10.000"},
      {MainDialog::kCrystalList, "14", "14.0000"}, {MainDialog::kCrystalList, "3.0", nullptr},
      {MainDialog::kDeviceList, "m1", "M16"},      {MainDialog::kDeviceList, "M", "M8"},
      {MainDialog::kDeviceList, "M64", nullptr},
  };
  for (const Case& c : cases) {
    // The cases share one window, so a miss is checked against the pick before it: "3.0" must
    // leave 14.0000 selected, and "M64" must leave M8. SelectString returns a negative index for a
    // miss.
    std::string before = bench.dialog.SelectedText(c.list);
    int index = bench.dialog.SelectString(c.list, c.text);
    EXPECT_EQ(bench.dialog.SelectedText(c.list), c.selected ? c.selected : before) << c.text;
    EXPECT_EQ(index < 0, c.selected == nullptr) << c.text;
  }
}

TEST(SelectByTextTest, CrystalTextBecomesMegahertz) {
  Workbench bench;
  bench.PickCrystal("10.000");
  EXPECT_EQ(bench.dialog.CrystalMhz(), 10.0);
  bench.PickCrystal("1.8432");
  // The cast truncates, so a product even slightly under 1843200 would give 1843199 and fail.
  EXPECT_EQ(static_cast<int>(bench.dialog.CrystalMhz() * 1000000.0), 1843200);
}

// An untouched page packs to 72 zero bytes. A record set on the page must then read back equal,
// and survive packing and unpacking.
TEST(FunctionPageTest, RecordFieldsAndReplayOrder) {
  Workbench bench;
  EXPECT_EQ(bench.dialog.function().GetSettings().Pack(), Bytes(72, 0));

  MakeSettings make;
  make.fields[MakeSettings::kTimer0] = 1;
  make.fields[MakeSettings::kPort] = 1;
  make.fields[5] = 1;  // the disabled "DAC" box
  bench.dialog.function().SetSettings(make);
  // Tabs open in record order, Timer0 being field 6 and PORT field 9. Field 5 ticks box 1036 but
  // opens no tab, and the box still counts when the record is read back.
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "Timer0", "PORT", "代码浏览"}));
  EXPECT_TRUE(bench.dialog.function().IsChecked(1036));
  EXPECT_FALSE(bench.dialog.function().IsEnabled(1036));
  MakeSettings read = bench.dialog.function().GetSettings();
  EXPECT_EQ(read.fields, make.fields);
  EXPECT_EQ(MakeSettings::Unpack(read.Pack()).fields, make.fields);
}

// Ties each title to its place in the record, which saved files depend on.
TEST(FunctionPageTest, RecordFieldOrderFollowsTheBoxes) {
  Workbench bench;
  struct Case {
    const char* title;
    std::size_t field;
  } cases[] = {{"ADC", 0},         {"SPI", 1},  {"Timer0", 6},   {"Timer1", 7},
               {"Timer2", 8},      {"PORT", 9}, {"外中断", 10},  {"看门狗与E2ROM", 11},
               {"模拟比较器", 12}, {"TWI", 13}, {"串口通信", 14}};
  for (const Case& c : cases) {
    // A new window for each title, so that exactly one field may be 1; checking every field also
    // catches a tick that sets a second one.
    Workbench fresh;
    fresh.Use(c.title);
    MakeSettings make = fresh.dialog.function().GetSettings();
    for (std::size_t f = 0; f < MakeSettings::kFields; ++f) {
      EXPECT_EQ(make.fields[f], f == c.field ? 1 : 0) << c.title << " field " << f;
    }
  }
}

}  // namespace
}  // namespace megainit::test
