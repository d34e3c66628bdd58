#include "cli/PageAction.h"

#include <gtest/gtest.h>

#include "peripherals/timer0/Timer0Page.h"
#include "support/CliRun.h"
#include "support/Workbench.h"

namespace megainit::cli {
namespace {

using T = Timer0Page;

TEST(PageActionTest, ParsesTitleActionIdAndTheRestAsValue) {
  PageAction a;
  std::string error;
  ASSERT_TRUE(ParsePageAction("Timer0:type 1049 12.5 ms", a, error)) << error;
  EXPECT_EQ(a.title, "Timer0");
  EXPECT_EQ(a.action, "type");
  EXPECT_EQ(a.id, 1049);
  EXPECT_EQ(a.value, "12.5 ms");
  ASSERT_TRUE(ParsePageAction("外中断:click 1030", a, error)) << error;
  EXPECT_EQ(a.title, "外中断");
  EXPECT_EQ(a.value, "");
  for (const char* bad : {"Timer0", ":click 1", "Timer0:press 1001", "Timer0:select x1 2",
                          "Timer0:select", "Timer0:click 1006 1"}) {
    EXPECT_FALSE(ParsePageAction(bad, a, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// The actions do what the user's do, handlers included; what the window refuses is an
// error that names the reason.
TEST(PageActionTest, AppliesAsTheUserWouldAndRefusesWhatTheWindowWouldNot) {
  test::Workbench bench;
  bench.Use("Timer0");
  Page& timer = bench.dialog.page(PageId::kTimer0);
  struct Case {
    const char* text;
    const char* error;  // nullptr: applied
  };
  for (const Case& c : {
           Case{"Timer0:select 1009 2", nullptr},
           Case{"Timer0:type 1049 100", nullptr},
           Case{"Timer0:click 1006", nullptr},
           Case{"Timer0:select 1009 99", "no item"},
           Case{"Timer0:select 1049 1", "needs a list control"},
           Case{"Timer0:type 1051 0x10", "read-only"},
           Case{"Timer0:click 4242", "no control 4242"},
           Case{"Timer1:click 1006", "no tab"},
           Case{"Nobody:click 1", "unknown page"},
       }) {
    PageAction a;
    std::string error;
    ASSERT_TRUE(ParsePageAction(c.text, a, error)) << c.text;
    EXPECT_EQ(ApplyPageAction(bench.dialog, a, error), c.error == nullptr) << c.text;
    if (c.error != nullptr) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  EXPECT_EQ(timer.Selection(T::kClockList), 2);
  EXPECT_EQ(timer.Text(T::kTimeEdit), "100");
  EXPECT_TRUE(timer.IsChecked(T::kOverflowCheck));
  // The handlers ran: the clock choice shows its statement.
  EXPECT_NE(timer.Text(T::kClockStatement), "");
  // Without a PWM mode the duty slider is disabled.
  ASSERT_FALSE(timer.IsEnabled(T::kDutySlider));
  PageAction a;
  std::string error;
  ASSERT_TRUE(ParsePageAction("Timer0:slide 1053 10", a, error));
  EXPECT_FALSE(ApplyPageAction(bench.dialog, a, error));
  EXPECT_NE(error.find("disabled"), std::string::npos) << error;
  EXPECT_EQ(timer.Pos(T::kDutySlider), 127);
}

// undo and redo act as the window's keys on the steps of the --do actions before them;
// with nothing to undo or redo they do nothing, and say nothing.
TEST(PageActionTest, UndoAndRedoTakeBackAndRedoTheStepsBefore) {
  auto show = [](std::vector<std::string> dos) {
    std::vector<std::string> args{"show", "--use", "Timer1,Timer0"};
    for (std::string& d : dos) args.insert(args.end(), {"--do", std::move(d)});
    return test::RunCli(args);
  };
  const std::string none = show({}).out;
  const std::string mode = show({"Timer1:select 1001 14"}).out;
  const std::string modeAndClock = show({"Timer1:select 1001 14", "Timer0:select 1009 3"}).out;
  ASSERT_NE(none, mode);
  ASSERT_NE(mode, modeAndClock);
  struct Case {
    std::vector<std::string> dos;
    const std::string& shows;
  };
  const Case cases[] = {
      {{"Timer1:select 1001 14", "undo"}, none},
      {{"Timer1:select 1001 14", "undo", "redo"}, mode},
      {{"undo"}, none},
      {{"redo", "undo", "undo"}, none},
      {{"Timer1:select 1001 14", "Timer0:select 1009 3", "undo"}, mode},
      {{"Timer1:select 1001 14", "Timer0:select 1009 3", "undo", "undo", "redo", "redo"},
       modeAndClock},
      {{"Timer1:select 1001 14", "undo", "Timer0:select 1009 3", "redo", "undo"}, none},
  };
  for (const Case& c : cases) {
    test::CliRun run = show(c.dos);
    std::string list;
    for (const std::string& d : c.dos) list += d + "; ";
    EXPECT_EQ(run.status, 0) << list << run.err;
    EXPECT_EQ(run.err, "") << list;
    EXPECT_EQ(run.out, c.shows) << list;
  }
}

// Each --do is a step of its own, two typings into one edit among them.
TEST(PageActionTest, EachTypingIsAStepOfItsOwn) {
  auto show = [](std::vector<std::string> dos) {
    std::vector<std::string> args{"show", "--use", "Timer0", "--page", "Timer0"};
    for (std::string& d : dos) args.insert(args.end(), {"--do", std::move(d)});
    return test::RunCli(args).out;
  };
  EXPECT_EQ(show({"Timer0:type 1049 25", "Timer0:type 1049 250", "undo"}),
            show({"Timer0:type 1049 25"}));
}

}  // namespace
}  // namespace megainit::cli
