// The watchdog and EEPROM page: its statements, the prescaler list that follows the
// enable box, and the single-byte functions the multi-byte ones force on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peripherals/watchdog/WatchdogPage.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

using P = WatchdogPage;

// Drives the page alone, without the main window: tests act through the User calls, then compare
// the boxes on show with freshly generated code.
class WatchdogPageTest : public testing::Test {
 protected:
  WatchdogPageTest() { page.Create(); }

  const std::string& Show(int id) { return page.Text(id); }
  // M32 is the default because its code has no extra 0x18 line before the WDTCR value, unlike M8.
  CodeFragment Fragment(const char* device = "M32") { return page.GenerateCode(DeviceOf(device)); }
  // Generates anew on each call, so it reflects the page as it stands after the latest click.
  bool Has(const std::string& piece) { return Fragment().text.find(piece) != std::string::npos; }

  test::RecordingPrompter prompter;
  // Must stay declared after prompter: members are built in declaration order, and the page is
  // constructed with the prompter.
  WatchdogPage page{prompter};
};

TEST_F(WatchdogPageTest, FreshPage) {
  EXPECT_EQ(Show(P::kEnableStatement), "WDTCR&=~BIT(WDE);");
  EXPECT_FALSE(page.IsEnabled(P::kPrescalerList));
  EXPECT_EQ(page.Selection(P::kPrescalerList), 0);
  // Item 0 has no bits to set, so the statement only masks the low three bits and has no OR part.
  EXPECT_EQ(Show(P::kPrescalerStatement), "WDTCR=(WDTCR & 0xf8);");
  EXPECT_EQ(Show(P::kFeedHint), "WDR();");
  EXPECT_EQ(Show(P::kResetTestHint), "if(MCUCSR & BIT(WDRF))\r\n{\r\n //do something\r\n}\r\n");
  EXPECT_EQ(Show(P::kDisableHint), "WDTCR|=BIT(WDTOE)|BIT(WDE);\r\nWDTCR&=~BIT(WDE);\r\n");
  for (int id : {P::kEnableStatement, P::kPrescalerStatement, P::kFeedHint, P::kResetTestHint,
                 P::kDisableHint}) {
    EXPECT_TRUE(page.Get(id).readOnly) << id;
  }
  EXPECT_TRUE(page.Get(P::kResetTestHint).multiline);
  EXPECT_TRUE(page.Get(P::kDisableHint).multiline);
  for (int id : {P::kEnableCheck, P::kReadyIsrCheck, P::kReadCheck, P::kWriteCheck, P::kReadsCheck,
                 P::kWritesCheck}) {
    EXPECT_FALSE(page.IsChecked(id)) << id;
    EXPECT_TRUE(page.IsEnabled(id)) << id;
  }
  EXPECT_EQ(page.GetSettings(), WatchdogSettings{});
  // With no box ticked the page adds no text at all, not even an empty watchdog_init.
  EXPECT_EQ(Fragment().text, "");
  EXPECT_FALSE(page.WantsCallLine());
}

TEST_F(WatchdogPageTest, ListsAndCaptions) {
  // The order matters because the item's position is the number put into the low bits of WDTCR.
  // Item n stands for 16K doubled n times: item 3 is 128K, item 7 is 2048K.
  EXPECT_EQ(page.Get(P::kPrescalerList).items,
            (std::vector<std::string>{"16K    溢出时间16.3ms", "32K    溢出时间32.5ms",
                                      "64K    溢出时间65ms", "128K   溢出时间130ms",
                                      "256K   溢出时间260ms", "512K   溢出时间520ms",
                                      "1024K  溢出时间1.04s", "2048K  溢出时间2.08s"}));
  EXPECT_EQ(page.Get(P::kEnableCheck).text, "启用看门狗");
  EXPECT_EQ(page.Get(P::kReadyIsrCheck).text, "准备好中断(即EEWE为0即产生中断)");
  EXPECT_EQ(page.Get(P::kReadCheck).text, "生成单字节读函数 e2prom_read");
  EXPECT_EQ(page.Get(P::kWriteCheck).text, "生成单字节写函数 e2prom_write");
  EXPECT_EQ(page.Get(P::kReadsCheck).text, "生成多字节读函数 e2prom_reads");
  EXPECT_EQ(page.Get(P::kWritesCheck).text, "生成多字节写函数 e2prom_writes");
}

TEST_F(WatchdogPageTest, EnableAndPrescaler) {
  page.UserClick(P::kEnableCheck);
  EXPECT_EQ(Show(P::kEnableStatement), "WDTCR|=BIT(WDE);");
  EXPECT_TRUE(page.IsEnabled(P::kPrescalerList));
  EXPECT_TRUE(page.WantsCallLine());
  const char* statements[] = {"WDTCR=(WDTCR & 0xf8);",      "WDTCR=(WDTCR & 0xf8)|0x01;",
                              "WDTCR=(WDTCR & 0xf8)|0x02;", "WDTCR=(WDTCR & 0xf8)|0x03;",
                              "WDTCR=(WDTCR & 0xf8)|0x04;", "WDTCR=(WDTCR & 0xf8)|0x05;",
                              "WDTCR=(WDTCR & 0xf8)|0x06;", "WDTCR=(WDTCR & 0xf8)|0x07;"};
  // Counts down because a fresh page already shows item 0; starting at 7 makes every selection a
  // real change, including the last one back to 0.
  for (int index = 7; index >= 0; --index) {
    page.UserSelect(P::kPrescalerList, index);
    EXPECT_EQ(Show(P::kPrescalerStatement), statements[index]);
    char line[48];
    // The generated value is the enable bit 0x08 plus the item number, so item 5 gives 0x0D, while
    // the statement box shows just the prescaler part, 0x05.
    std::snprintf(line, sizeof line, " WDTCR = 0x%02X;//使能看门狗\r\n", 8 + index);
    EXPECT_TRUE(Has(line)) << index;
  }
  // Leaves a nonzero prescaler behind, so the checks after the next click show that the enable box
  // alone decides whether watchdog_init appears.
  page.UserSelect(P::kPrescalerList, 7);
  page.UserClick(P::kEnableCheck);
  EXPECT_EQ(Show(P::kEnableStatement), "WDTCR&=~BIT(WDE);");
  EXPECT_FALSE(page.IsEnabled(P::kPrescalerList));
  EXPECT_FALSE(page.WantsCallLine());
  EXPECT_FALSE(Has("watchdog_init"));
}

// Walks each pair through forcing, a refused click, release and final removal. Both pairs share
// one page, so each round must end with nothing ticked.
TEST_F(WatchdogPageTest, MultiByteFunctionsForceTheirSingleByteOnes) {
  struct Pair {
    int multi, single;
    std::vector<std::string> declarations;
  } pairs[] = {
      {P::kWritesCheck,
       P::kWriteCheck,
       {"void e2prom_write(uint addr,uchar wData);\r\n",
        "void e2prom_writes(uint addr, uchar *ptr, uint size);\r\n"}},
      {P::kReadsCheck,
       P::kReadCheck,
       {"uchar e2prom_read(uint addr);\r\n",
        "void e2prom_reads(uint addr, uchar *ptr, uint size);\r\n"}},
  };
  for (const Pair& p : pairs) {
    page.UserClick(p.multi);
    EXPECT_TRUE(page.IsChecked(p.single)) << p.multi;
    // The single-byte box is locked while its multi-byte partner is ticked, as the multi-byte
    // function calls it.
    EXPECT_FALSE(page.IsEnabled(p.single)) << p.multi;
    // A disabled box takes no click.
    page.UserClick(p.single);
    EXPECT_TRUE(page.IsChecked(p.single)) << p.multi;
    // Compares the whole list, so it also fixes the order, single-byte first, and rules out
    // declarations from the other pair.
    EXPECT_EQ(Fragment().declarations, p.declarations) << p.multi;
    // Unticking the multi-byte box unlocks the single-byte one but leaves it ticked; it takes the
    // separate click below to drop that function.
    page.UserClick(p.multi);
    EXPECT_TRUE(page.IsChecked(p.single)) << p.multi;
    EXPECT_TRUE(page.IsEnabled(p.single)) << p.multi;
    page.UserClick(p.single);
    EXPECT_EQ(Fragment().declarations, std::vector<std::string>{}) << p.multi;
  }
}

TEST_F(WatchdogPageTest, LoadedRecords) {
  // e2prom_reads without e2prom_read: both shown checked, the single box disabled.
  page.SetSettings({1, 3, 0, 1, 1, 0, 1});
  // The record's fields run enable, prescaler, read, write, reads, writes, readyIsr. Here read is
  // 0 but reads is 1, so the page ticks read itself.
  EXPECT_TRUE(page.IsChecked(P::kReadCheck));
  EXPECT_FALSE(page.IsEnabled(P::kReadCheck));
  // writes is 0 in this record, so the write box is ticked by its own field and stays free to
  // change.
  EXPECT_TRUE(page.IsEnabled(P::kWriteCheck));
  EXPECT_TRUE(page.IsChecked(P::kReadyIsrCheck));
  EXPECT_EQ(Show(P::kEnableStatement), "WDTCR|=BIT(WDE);");
  EXPECT_TRUE(page.IsEnabled(P::kPrescalerList));
  EXPECT_EQ(Show(P::kPrescalerStatement), "WDTCR=(WDTCR & 0xf8)|0x03;");
  // Saving gives back the page's state, not the loaded record: the third value went in as 0 and
  // comes out as 1.
  EXPECT_EQ(page.GetSettings(), (WatchdogSettings{1, 3, 1, 1, 1, 0, 1}));
  // Loading again undoes what the earlier record forced.
  page.SetSettings({0, 12, 0, 0, 0, 0, 0});
  EXPECT_TRUE(page.IsEnabled(P::kReadCheck));
  EXPECT_FALSE(page.IsChecked(P::kReadCheck));
  // The list's enabled state follows the enable field, 0 here, whatever prescaler the record
  // holds.
  EXPECT_FALSE(page.IsEnabled(P::kPrescalerList));
  // A prescaler outside the list: no selection, an empty statement box, item 0's value.
  EXPECT_EQ(page.Selection(P::kPrescalerList), -1);
  EXPECT_EQ(Show(P::kPrescalerStatement), "");
  // Enabling with no selection must still give valid code: -1 counts as item 0, so 0x08 + 0 =
  // 0x08.
  page.UserClick(P::kEnableCheck);
  EXPECT_TRUE(Has(" WDTCR = 0x08;//使能看门狗\r\n"));
  EXPECT_TRUE(prompter.entries.empty());
}

}  // namespace
}  // namespace megainit
