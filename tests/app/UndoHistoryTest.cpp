// What one step is, what an undo and a redo put back (the tabs, a load, the code view),
// and the ends of the history.
#include "app/UndoHistory.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/SettingsFile.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/usart/UsartPage.h"
#include "support/TempDir.h"
#include "support/WindowShow.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using T0 = Timer0Page;
using T1 = Timer1Page;

// Acts on a window as a user would, then counts steps or compares ShownWindow texts to check what
// undo and redo restore. SetUp puts PORT, Timer0 and Timer1 in use before it starts the history,
// so those ticks are not steps and a test begins with nothing to undo. Settle ends a step still
// being typed or dragged and returns the step count, so it is called before and after an action to
// measure it. Several tests first assert that a change is visible, since otherwise an undo that
// did nothing could pass.
class UndoHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.dialog.SetConfigDirectory(dir.path());
    bench.Use("PORT");
    bench.Use("Timer0");
    bench.Use("Timer1");
    history = &bench.dialog.StartUndoHistory();
  }
  Page& timer0() { return bench.dialog.page(PageId::kTimer0); }
  Page& timer1() { return bench.dialog.page(PageId::kTimer1); }
  // The tab strip's index of a page's tab, -1 for none.
  int TabOf(const char* title) {
    std::vector<std::string> titles = bench.dialog.tab().TabTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
      if (titles[i] == title) return static_cast<int>(i);
    }
    return -1;
  }

  // Declared before bench, so it is destroyed after it: the window does not outlive the directory
  // it was given.
  TempDir dir;
  Workbench bench;
  // Not owned: it points to the history that StartUndoHistory returns by reference, and is null
  // until SetUp has run.
  UndoHistory* history = nullptr;
};

TEST_F(UndoHistoryTest, AtEitherEndUndoAndRedoDoNothingAndSayNothing) {
  const std::string start = ShownWindow(bench.dialog);
  EXPECT_FALSE(history->Undo());
  EXPECT_FALSE(history->Redo());
  EXPECT_EQ(ShownWindow(bench.dialog), start);
  timer0().UserSelect(T0::kClockList, 3);
  const std::string changed = ShownWindow(bench.dialog);
  ASSERT_NE(changed, start);
  EXPECT_TRUE(history->Undo());
  EXPECT_FALSE(history->Undo());
  EXPECT_EQ(ShownWindow(bench.dialog), start);
  EXPECT_TRUE(history->Redo());
  EXPECT_FALSE(history->Redo());
  EXPECT_EQ(ShownWindow(bench.dialog), changed);
  EXPECT_TRUE(bench.prompter.entries.empty());
}

TEST_F(UndoHistoryTest, TypingAndDraggingAreOneStepUntilTheFocusMovesOrAnotherControlIsUsed) {
  auto type = [&](const char* text) { timer0().UserType(T0::kTimeEdit, text); };
  struct Case {
    const char* what;
    std::function<void()> act;
    std::size_t steps;
  };
  // The cases share one window and run in order, each from the state the one before left, so steps
  // are counted as differences.
  const Case cases[] = {
      {"typing key by key",
       [&] {
         type("1");
         type("12");
         type("12.5");
       },
       1},
      {"typing, the focus moves, typing",
       [&] {
         type("3");
         history->EndTyping();
         type("35");
       },
       2},
      {"typing, a click elsewhere, typing the same edit",
       [&] {
         // Three steps: "4", the click, and "45", which does not rejoin "4" although it goes into
         // the same edit.
         type("4");
         timer0().UserClick(T0::kOverflowCheck);
         type("45");
       },
       3},
      {"typing into two edits (a combo box's among them)",
       [&] {
         type("5");
         bench.dialog.page(PageId::kUsart).UserType(UsartPage::kBaudCombo, "9600");
       },
       2},
      {"two picks in one list",
       [&] {
         timer0().UserSelect(T0::kClockList, 1);
         timer0().UserSelect(T0::kClockList, 4);
       },
       2},
      {"typing, then saving",
       [&] {
         type("7.");
         // Saving adds no step of its own; the 1 expected is the typing.
         SaveSettings(bench.dialog, dir / "s.avr");
       },
       1},
      {"generating", [&] { bench.Generate(); }, 0},
      {"a pick of the item already picked",
       [&] { timer0().UserSelect(T0::kClockList, timer0().Selection(T0::kClockList)); }, 0},
      // A PWM mode with a divided clock (two steps), where the duty slider takes drags.
      {"a drag",
       [&] {
         timer0().UserSelect(T0::kModeList, 3);
         timer0().UserSelect(T0::kClockList, 2);
         ASSERT_TRUE(timer0().IsEnabled(T0::kDutySlider));
         // Three positions in one drag make one step, which with the two picks above gives 3.
         for (int p : {1, 2, 3}) timer0().UserSlide(T0::kDutySlider, p);
       },
       3},
  };
  for (const Case& c : cases) {
    // Settling first closes the typing the previous case may have ended with. Otherwise the "3" of
    // the second case would join the "12.5" of the first, both in the time edit, and that case
    // would count 1 step instead of 2.
    std::size_t before = history->Settle();
    c.act();
    EXPECT_EQ(history->Settle() - before, c.steps) << c.what;
  }
}

TEST_F(UndoHistoryTest, ALoadIsOneStepAndItsUndoReturnsToTheConfigurationBefore) {
  Workbench other;
  other.Use("串口通信");
  other.PickCrystal("11.0592");
  other.PickDevice("M8");
  other.dialog.page(PageId::kTimer1).UserSelect(T1::kModeList, 14);
  const std::filesystem::path file = dir / "other.avr";
  ASSERT_TRUE(SaveSettings(other.dialog, file));

  timer1().UserSelect(T1::kModeList, 4);
  timer0().UserType(T0::kTimeEdit, "2.5");
  const std::string source = bench.Generate();
  const std::string configured = ShownWindow(bench.dialog);
  // Closes the typed "2.5" as a step of its own, so that the load alone accounts for the + 1
  // below.
  const std::size_t steps = history->Settle();
  bench.dialog.OpenSettingsFile(file.string());
  EXPECT_EQ(history->Settle(), steps + 1);
  const std::string loaded = ShownWindow(bench.dialog);
  ASSERT_NE(loaded, configured);
  EXPECT_TRUE(history->Undo());
  EXPECT_EQ(ShownWindow(bench.dialog), configured);
  EXPECT_EQ(bench.Generate(), source);
  EXPECT_TRUE(history->Redo());
  EXPECT_EQ(ShownWindow(bench.dialog), loaded);
  EXPECT_TRUE(bench.prompter.entries.empty());
}

TEST_F(UndoHistoryTest, ANewStepAfterAnUndoDropsWhatCouldHaveBeenRedone) {
  timer0().UserSelect(T0::kClockList, 2);
  timer0().UserSelect(T0::kClockList, 3);
  ASSERT_TRUE(history->Undo());
  ASSERT_TRUE(history->Undo());
  EXPECT_EQ(history->RedoableSteps(), 2u);
  // This pick drops both redoable steps, and the two picks before it stay undone, so the history
  // holds one step: a single undo succeeds and the next returns false.
  timer0().UserSelect(T0::kClockList, 5);
  EXPECT_FALSE(history->Redo());
  EXPECT_EQ(history->RedoableSteps(), 0u);
  EXPECT_EQ(timer0().Selection(T0::kClockList), 5);
  ASSERT_TRUE(history->Undo());
  EXPECT_NE(timer0().Selection(T0::kClockList), 5);
  EXPECT_FALSE(history->Undo());
}

// Undo brings back the tabs as they stood when the step began, the tab shown among them.
TEST_F(UndoHistoryTest, UndoShowsTheTabsAsTheyStoodWhenTheStepBegan) {
  PageTab& tabs = bench.dialog.tab();
  tabs.UserClickTab(TabOf("Timer0"));
  timer0().UserSelect(T0::kClockList, 2);
  // Timer1 is on show when the undo comes, but the pick was made with Timer0 on show, so Timer0
  // must come back.
  tabs.UserClickTab(TabOf("Timer1"));
  ASSERT_TRUE(history->Undo());
  EXPECT_EQ(tabs.DisplayedPage(), &timer0());

  // A tab closed by a double-click comes back with its box ticked, and is shown.
  const int checkId = RowOf(PageId::kTimer1).checkId;
  tabs.UserDoubleClickTab(TabOf("Timer1"));
  ASSERT_EQ(TabOf("Timer1"), -1);
  ASSERT_FALSE(bench.dialog.function().IsChecked(checkId));
  ASSERT_TRUE(history->Undo());
  EXPECT_NE(TabOf("Timer1"), -1);
  EXPECT_TRUE(bench.dialog.function().IsChecked(checkId));
  // Timer0 was displayed just before the double-click, yet the undo shows the reopened Timer1.
  EXPECT_EQ(tabs.DisplayedPage(), &timer1());
  ASSERT_TRUE(history->Redo());
  EXPECT_EQ(TabOf("Timer1"), -1);
  EXPECT_FALSE(bench.dialog.function().IsChecked(checkId));
}

TEST_F(UndoHistoryTest, UndoAndRedoEmptyTheCodeView) {
  timer0().UserSelect(T0::kClockList, 2);
  ASSERT_FALSE(bench.Generate().empty());
  ASSERT_TRUE(history->Undo());
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
  // The undo emptied the view, so it is filled again to give the redo something to clear.
  ASSERT_FALSE(bench.Generate().empty());
  ASSERT_TRUE(history->Redo());
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
}

}  // namespace
}  // namespace megainit::test
