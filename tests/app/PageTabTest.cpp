// Tabs come and go through the function-select page, double-clicks and the PORT question.
#include <gtest/gtest.h>

#include "support/Workbench.h"

namespace megainit::test {
namespace {

using Titles = std::vector<std::string>;

// Ticks boxes on the function-select page and double-clicks tabs, then reads the tab strip back to
// check that tabs, boxes, the current page and the code view stay in step. Each TEST_F gets a
// fresh Workbench, so indexes start from the same two tabs: function select first, code view last.
// Click works through a page's box, found by its tab title, while Tabs and CurrentTitle read what
// came of it. The last test uses a bare PageTab without a window, for a full registry and unknown
// titles.
class PageTabTest : public ::testing::Test {
 protected:
  Titles Tabs() { return bench.dialog.tab().TabTitles(); }
  std::string CurrentTitle() {
    const PageTab::Entry* e = bench.dialog.tab().CurrentEntry();
    return e == nullptr ? "" : e->title;
  }
  int TabIndexOf(const std::string& title) {
    Titles tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (tabs[i] == title) return static_cast<int>(i);
    }
    return -1;
  }
  void Click(const std::string& title) {
    // A toggle: a second call with the same title clears the box and takes the tab away.
    bench.dialog.function().UserClick(FunctionPage::CheckIdOfTitle(title));
  }

  Workbench bench;
};

TEST_F(PageTabTest, StartsWithFunctionAndCodeTabs) {
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "代码浏览"}));
  EXPECT_EQ(CurrentTitle(), "功能选择");
  EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "8.0000");
  EXPECT_EQ(bench.dialog.CurrentDevice().name, "M32");
  EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCompilerList), "GCC");
  EXPECT_EQ(bench.dialog.Selection(MainDialog::kSaveLoadList), 0);
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
}

TEST_F(PageTabTest, TickedPagesAppendBeforeTheCodeViewAndBecomeCurrent) {
  Click("ADC");
  EXPECT_EQ(CurrentTitle(), "ADC");
  Click("SPI");
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "ADC", "SPI", "代码浏览"}));
  EXPECT_EQ(CurrentTitle(), "SPI");
  EXPECT_EQ(bench.dialog.tab().CurrentEntry()->page, &bench.dialog.page(PageId::kSpi));
  Click("ADC");  // clear it while SPI is current
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "SPI", "代码浏览"}));
  // Clearing a box goes back to the function-select tab even though the page removed, ADC, was not
  // the one shown.
  EXPECT_EQ(CurrentTitle(), "功能选择");
}

TEST_F(PageTabTest, ReaddedPageGoesToTheEnd) {
  Click("Timer0");
  Click("ADC");
  // The displayed page is the one of the selected tab, also after entries moved.
  EXPECT_EQ(CurrentTitle(), "ADC");
  EXPECT_EQ(bench.dialog.tab().DisplayedPage(), &bench.dialog.page(PageId::kAdc));
  EXPECT_EQ(bench.dialog.tab().CurrentEntry()->page, bench.dialog.tab().DisplayedPage());
  // The strip is now function select 0, Timer0 1, ADC 2, code view 3.
  EXPECT_EQ(bench.dialog.tab().CurrentTab(), 2);
  // The first click removes Timer0, which moves ADC from 2 to 1; the second puts Timer0 back at 2,
  // behind ADC.
  Click("Timer0");
  Click("Timer0");
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "ADC", "Timer0", "代码浏览"}));
  EXPECT_EQ(CurrentTitle(), "Timer0");
  bench.dialog.tab().UserClickTab(1);
  EXPECT_EQ(bench.dialog.tab().DisplayedPage(), &bench.dialog.page(PageId::kAdc));
}

TEST_F(PageTabTest, DoubleClickClosesTabAndClearsItsBox) {
  Click("PORT");
  Click("SPI");
  bench.Generate();
  // Without text here, the final check that closing the tab empties the code view would prove
  // nothing.
  ASSERT_NE(bench.dialog.code().CodeText(), "");
  bench.dialog.tab().UserDoubleClickTab(TabIndexOf("SPI"));
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "PORT", "代码浏览"}));
  EXPECT_EQ(CurrentTitle(), "功能选择");
  EXPECT_FALSE(bench.dialog.function().IsChecked(1007));
  EXPECT_EQ(bench.dialog.function().GetSettings().fields[MakeSettings::kSpi], 0);
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
}

TEST_F(PageTabTest, DoubleClickOnFirstOrLastTabDoesNothing) {
  Click("PORT");
  Titles before = Tabs();
  bench.dialog.tab().UserDoubleClickTab(0);
  bench.dialog.tab().UserDoubleClickTab(bench.dialog.tab().GetTabCount() - 1);
  EXPECT_EQ(Tabs(), before);
  EXPECT_TRUE(bench.dialog.function().IsChecked(RowOf(PageId::kPort).checkId));
}

TEST_F(PageTabTest, PinDiagramChoiceAddsItsTabAndDoubleClickClearsTheRadios) {
  bench.dialog.function().UserClick(1088);  // "M8引脚图"
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "引脚图", "代码浏览"}));
  EXPECT_EQ(CurrentTitle(), "引脚图");
  EXPECT_EQ(bench.dialog.pin().Picture(), 180);
  EXPECT_TRUE(bench.dialog.function().IsChecked(1088));
  bench.dialog.function().UserClick(1084);  // "M32引脚图": same tab, new picture
  EXPECT_EQ(Tabs().size(), 3u);
  EXPECT_EQ(bench.dialog.pin().Picture(), 152);
  EXPECT_FALSE(bench.dialog.function().IsChecked(1088));
  // Index 1 is the pin diagram's tab, since no peripheral page is ticked. Closing it must leave
  // all ten radios, 1084 to 1093, clear.
  bench.dialog.tab().UserDoubleClickTab(1);
  EXPECT_EQ(Tabs(), (Titles{"功能选择", "代码浏览"}));
  for (int id = 1084; id <= 1093; ++id) EXPECT_FALSE(bench.dialog.function().IsChecked(id));
}

TEST_F(PageTabTest, AnyTickEmptiesTheCodeView) {
  Click("PORT");
  bench.Generate();
  ASSERT_NE(bench.dialog.code().CodeText(), "");
  Click("ADC");
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
}

TEST(PageTabRegistryTest, RefusesThe31stPageAndIgnoresUnknownTitles) {
  PageTab tab;
  for (int i = 0; i < PageTab::kMaxPages; ++i) {
    std::string title = "p";
    title += std::to_string(i);  // "p" + ... trips GCC 12's -Wrestrict when optimised
    EXPECT_TRUE(tab.AddPage(title, nullptr, 0));
  }
  EXPECT_FALSE(tab.AddPage("one too many", nullptr, 0));
  tab.CreatePages();
  // 0 is also the index of a first tab, so this result does not tell an unknown title apart; the
  // tab count of 0 below does.
  EXPECT_EQ(tab.ShowPage("nobody"), 0);
  tab.HidePage("nobody");
  EXPECT_EQ(tab.GetTabCount(), 0);
  EXPECT_EQ(tab.SelectTab(0), -1);
  // Tabs follow the order of showing, not of registration: p3 gets 0 and p1 gets 1. Showing either
  // again returns its existing index and adds no tab.
  tab.ShowPage("p3");
  tab.ShowPage("p1");
  EXPECT_EQ(tab.ShowPage("p3"), 0);
  EXPECT_EQ(tab.ShowPage("p1"), 1);
  EXPECT_EQ(tab.TabTitles(), (Titles{"p3", "p1"}));
}

}  // namespace
}  // namespace megainit::test
