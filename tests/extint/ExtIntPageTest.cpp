/*
 * Drives the external interrupt page on its own, without the main window. A pick or a loaded
 * record sets the list selections, the selections decide the statement shown in the box of each
 * input, and the same selections feed both the saved record and the generated code. A device
 * change acts on the INT2 list only, and the device is passed again when code is generated, so the
 * page state and the output are checked separately. Changing the device before or after loading a
 * record gives different results, and the tests depend on that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PageTable.h"
#include "peripherals/extint/ExtIntPage.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

using P = ExtIntPage;

// A new page and prompter are built for each test, so picks do not carry over. The controls have
// to be created before a test can read or select anything.
class ExtIntPageTest : public testing::Test {
 protected:
  ExtIntPageTest() { page.Create(); }

  // Declared before the page because members are constructed in declaration order and the page
  // takes the prompter in its constructor.
  test::RecordingPrompter prompter;
  ExtIntPage page{prompter};
};

TEST_F(ExtIntPageTest, FreshPageShowsNoInterruptUsed) {
  const std::vector<std::string> levels{"不使用中断", "低电平时触发中断", "电平变化时触发中断",
                                        "下降沿触发中断", "上升沿触发中断"};
  EXPECT_EQ(page.Get(P::kInt0List).items, levels);
  EXPECT_EQ(page.Get(P::kInt1List).items, levels);
  // INT2 has no low-level or any-change item, so its indices mean something else: 1 is falling and
  // 2 is rising, where INT0 and INT1 use 3 and 4.
  EXPECT_EQ(page.Get(P::kInt2List).items,
            (std::vector<std::string>{"不使用中断", "下降沿触发中断", "上升沿触发中断"}));
  for (int list : {P::kInt0List, P::kInt1List, P::kInt2List}) {
    EXPECT_EQ(page.Selection(list), 0);
    EXPECT_TRUE(page.IsEnabled(list));
  }
  EXPECT_EQ(page.Text(P::kInt0Box), "GICR&=~BIT(INT0);");
  EXPECT_EQ(page.Text(P::kInt1Box), "GICR&=~BIT(INT1);");
  EXPECT_EQ(page.Text(P::kInt2Box), "GICR&=~BIT(INT2);");
  for (int box : {P::kInt0Box, P::kInt1Box, P::kInt2Box}) EXPECT_TRUE(page.Get(box).readOnly);
  EXPECT_EQ(page.GetSettings(), (ExtIntSettings{0, 0, 0}));
  EXPECT_TRUE(prompter.entries.empty());
}

// One user choice: the list and item picked, and the box that must then show the statement.
struct Pick {
  int list;
  int item;
  int box;
  const char* statement;
};

// The mask clears the two bits of that input before the new code is put in: 0xfc for INT0, 0xf3
// for INT1. The code is the item minus one, shifted by two for INT1, so item 4 gives 3 << 2 =
// 0x0c. Item 1 has code 0 and needs no OR part. Item 0 shows the GICR disable instead.
const std::vector<Pick> kPicks{
    {P::kInt0List, 0, P::kInt0Box, "GICR&=~BIT(INT0);"},
    {P::kInt0List, 1, P::kInt0Box, "MCUCR=(MCUCR & 0xfc);"},
    {P::kInt0List, 2, P::kInt0Box, "MCUCR=(MCUCR & 0xfc)|0x01;"},
    {P::kInt0List, 3, P::kInt0Box, "MCUCR=(MCUCR & 0xfc)|0x02;"},
    {P::kInt0List, 4, P::kInt0Box, "MCUCR=(MCUCR & 0xfc)|0x03;"},
    {P::kInt1List, 0, P::kInt1Box, "GICR&=~BIT(INT1);"},
    {P::kInt1List, 1, P::kInt1Box, "MCUCR=(MCUCR & 0xf3);"},
    {P::kInt1List, 2, P::kInt1Box, "MCUCR=(MCUCR & 0xf3)|0x04;"},
    {P::kInt1List, 3, P::kInt1Box, "MCUCR=(MCUCR & 0xf3)|0x08;"},
    {P::kInt1List, 4, P::kInt1Box, "MCUCR=(MCUCR & 0xf3)|0x0c;"},
    {P::kInt2List, 0, P::kInt2Box, "GICR&=~BIT(INT2);"},
    {P::kInt2List, 1, P::kInt2Box, "MCUCSR&=~BIT(ISC2);"},
    {P::kInt2List, 2, P::kInt2Box, "MCUCSR|=BIT(ISC2);"},
};

// A pick refreshes its own box only; the others keep their text.
TEST_F(ExtIntPageTest, PickShowsItsStatement) {
  for (const Pick& pick : kPicks) {
    SCOPED_TRACE(testing::Message() << "list " << pick.list << " item " << pick.item);
    // Start each pick from a different item so the box has to change.
    page.UserSelect(pick.list, pick.item == 0 ? 1 : 0);
    // Taken after the preparatory pick, so that only the effect of the pick under test is
    // compared.
    std::vector<std::string> before;
    for (int box : {P::kInt0Box, P::kInt1Box, P::kInt2Box}) before.push_back(page.Text(box));
    page.UserSelect(pick.list, pick.item);
    EXPECT_EQ(page.Text(pick.box), pick.statement);
    for (std::size_t i = 0; i < 3; ++i) {
      // Relies on the three box ids being consecutive, starting at kInt0Box.
      int box = P::kInt0Box + static_cast<int>(i);
      if (box != pick.box) {
        EXPECT_EQ(page.Text(box), before[i]);
      }
    }
  }
}

TEST_F(ExtIntPageTest, PicksReachTheRecordAndTheFragment) {
  page.UserSelect(P::kInt0List, 4);
  page.UserSelect(P::kInt1List, 3);
  page.UserSelect(P::kInt2List, 2);
  EXPECT_EQ(page.GetSettings(), (ExtIntSettings{4, 3, 2}));
  std::string text = page.GenerateCode(DeviceOf("M32")).text;
  // 4 and 3 combine to 3 | (2 << 2) = 0x0B. The generated code ORs whole registers at once, unlike
  // the statements per input shown in the boxes.
  EXPECT_NE(text.find(" MCUCR |= 0x0B;\r\n MCUCSR|= 0x40;\r\n GICR  |= 0xE0;\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("int2_isr:4"), std::string::npos);
}

TEST_F(ExtIntPageTest, M8ResetsAndDisablesInt2UntilAnotherDevice) {
  page.UserSelect(P::kInt0List, 3);
  page.UserSelect(P::kInt2List, 2);
  // The reset must act like a pick of item 0: selection, visible text and statement box all change
  // together.
  page.OnDeviceChanged(DeviceOf("M8"));
  EXPECT_EQ(page.Selection(P::kInt2List), 0);
  EXPECT_EQ(page.SelectedText(P::kInt2List), "不使用中断");
  EXPECT_FALSE(page.IsEnabled(P::kInt2List));
  EXPECT_EQ(page.Text(P::kInt2Box), "GICR&=~BIT(INT2);");
  EXPECT_EQ(page.Selection(P::kInt0List), 3);  // INT0 and INT1 stay as they were
  EXPECT_EQ(page.Text(P::kInt0Box), "MCUCR=(MCUCR & 0xfc)|0x02;");
  EXPECT_EQ(page.GenerateCode(DeviceOf("M8")).text.find("int2_isr"), std::string::npos);

  page.OnDeviceChanged(DeviceOf("M16"));
  EXPECT_TRUE(page.IsEnabled(P::kInt2List));
  EXPECT_EQ(page.Selection(P::kInt2List), 0);
}

TEST_F(ExtIntPageTest, OtherDevicesKeepTheInt2Choice) {
  page.UserSelect(P::kInt2List, 1);
  // Only the exact name M8 removes INT2; the lower-case form and the one with a trailing space
  // count as other devices.
  for (const char* device : {"M16", "M32", "m8", "M8 "}) {
    page.OnDeviceChanged(DeviceOf(device));
    EXPECT_TRUE(page.IsEnabled(P::kInt2List)) << device;
    EXPECT_EQ(page.Selection(P::kInt2List), 1) << device;
    EXPECT_EQ(page.Text(P::kInt2Box), "MCUCSR&=~BIT(ISC2);") << device;
  }
}

TEST_F(ExtIntPageTest, RecordRoundTripsThroughTheFileForm) {
  page.UserSelect(P::kInt0List, 2);
  page.UserSelect(P::kInt1List, 4);
  page.UserSelect(P::kInt2List, 1);
  EXPECT_STREQ(RowOf(PageId::kExtInt).settingsKey, "int");
  EXPECT_EQ(page.SettingsSize(), 12u);
  Bytes record = page.SettingsRecord();
  // Three four-byte integers, low byte first, in the order INT0, INT1, INT2.
  EXPECT_EQ(record, (Bytes{2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0}));

  test::RecordingPrompter otherPrompter;
  ExtIntPage other{otherPrompter};
  other.Create();
  // The record holds only indices, so the second page has to rebuild its box texts from them.
  other.ApplySettingsRecord(record);
  EXPECT_EQ(other.GetSettings(), (ExtIntSettings{2, 4, 1}));
  EXPECT_EQ(other.Text(P::kInt0Box), "MCUCR=(MCUCR & 0xfc)|0x01;");
  EXPECT_EQ(other.Text(P::kInt1Box), "MCUCR=(MCUCR & 0xf3)|0x0c;");
  EXPECT_EQ(other.Text(P::kInt2Box), "MCUCSR&=~BIT(ISC2);");
}

// Loading applies the device first: an INT2 choice stays in the disabled list.
TEST_F(ExtIntPageTest, RecordLoadedUnderM8KeepsInt2) {
  // The order matters: a change to M8 after loading would reset the INT2 choice to 0.
  page.OnDeviceChanged(DeviceOf("M8"));
  page.SetSettings({0, 0, 2});
  EXPECT_EQ(page.Selection(P::kInt2List), 2);
  EXPECT_FALSE(page.IsEnabled(P::kInt2List));
  EXPECT_EQ(page.Text(P::kInt2Box), "MCUCSR|=BIT(ISC2);");
  EXPECT_EQ(page.GetSettings(), (ExtIntSettings{0, 0, 2}));  // saved again as loaded
  // The page still holds index 2, so it is the device passed here that keeps INT2 out of the code.
  std::string text = page.GenerateCode(DeviceOf("M8")).text;
  EXPECT_NE(text.find(" MCUCSR|= 0x00;\r\n GICR  |= 0x00;\r\n"), std::string::npos);
  EXPECT_EQ(text.find("int2_isr"), std::string::npos);
}

TEST_F(ExtIntPageTest, IndexOutsideAListShowsNoSelectionAndAnEmptyBox) {
  // 5 lies past the last INT0 item, 4, and 3 past the last INT2 item, 2. The lists keep no trace
  // of such values, so the record reads back as -1 for each input and not as loaded.
  page.SetSettings({5, -1, 3});
  for (int list : {P::kInt0List, P::kInt1List, P::kInt2List}) EXPECT_EQ(page.Selection(list), -1);
  for (int box : {P::kInt0Box, P::kInt1Box, P::kInt2Box}) EXPECT_EQ(page.Text(box), "");
  EXPECT_EQ(page.GetSettings(), (ExtIntSettings{-1, -1, -1}));
  std::string text = page.GenerateCode(DeviceOf("M32")).text;
  EXPECT_NE(text.find(" MCUCR |= 0x00;\r\n MCUCSR|= 0x00;\r\n GICR  |= 0x00;\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("#pragma"), std::string::npos);

  page.SetSettings({1, 0, 0});  // a valid record afterwards fills the boxes again
  EXPECT_EQ(page.Text(P::kInt0Box), "MCUCR=(MCUCR & 0xfc);");
  EXPECT_EQ(page.Text(P::kInt2Box), "GICR&=~BIT(INT2);");
  EXPECT_TRUE(prompter.entries.empty());
}

TEST(ExtIntPageRecord, WrongSizedRecordIsIgnored) {
  test::RecordingPrompter prompter;
  ExtIntPage page{prompter};
  page.Create();
  page.UserSelect(P::kInt0List, 3);
  // Eight bytes where twelve are expected. The record is dropped as a whole: the two complete
  // integers in it are not applied, and INT0 stays at 3.
  page.ApplySettingsRecord(Bytes{1, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_EQ(page.GetSettings(), (ExtIntSettings{3, 0, 0}));
}

}  // namespace
}  // namespace megainit
