// The event rules of the control model that every page relies on.
#include "core/Dialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <stdexcept>
#include <string>

#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

// Controls are found by id whatever order and spread their ids come in; an id no control
// has, or one added twice, is a programming error.
TEST(DialogIdsTest, ControlsAreFoundByAnyId) {
  test::RecordingPrompter prompter;
  Dialog d{prompter};
  const int ids[] = {1005, 1001, 1300, -7, 1002, 65535};
  for (int id : ids) d.AddLabel(id, std::to_string(id));
  for (int id : ids) {
    ASSERT_TRUE(d.Has(id)) << id;
    EXPECT_EQ(d.Get(id).id, id);
    EXPECT_EQ(d.Text(id), std::to_string(id));
  }
  for (int id : {1000, 1003, 1299, 1301, -8, -6, 0, 65536, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(d.Has(id)) << id;
    EXPECT_THROW(d.Get(id), std::logic_error) << id;
  }
  EXPECT_THROW(d.AddEdit(1300), std::logic_error);
  EXPECT_EQ(d.Controls().size(), std::size(ids));
}

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    d.AddList(1, {"a", "b"});
    d.AddEdit(2);
    d.AddCheck(3);
    d.AddSlider(4, 0, 255);
    d.AddEdit(5);
    d.AddCheck(6, "r1", 1);
    d.AddCheck(7, "r2", 1);
    d.OnSelect(1, [this] { log += "select;"; });
    d.OnEditChange(2, [this] { log += "edit2=" + d.Text(2) + ";"; });
    d.OnClick(3, [this] { log += "click;"; });
    d.OnSlide(4, [this] { log += "slide;"; });
    d.OnEditChange(5, [this] { log += "edit5=" + d.Text(5) + ";"; });
  }

  test::RecordingPrompter prompter;
  Dialog d{prompter};
  std::string log;
};

TEST_F(DialogTest, ProgramWritesFireNoHandlerButEditChanges) {
  d.Select(1, 1);
  d.SetCheck(3, true);
  d.SetPos(4, 300);
  EXPECT_EQ(log, "");
  EXPECT_EQ(d.Pos(4), 255);
  d.SetText(2, "x");
  d.SetText(2, "x");  // unchanged: no event
  EXPECT_EQ(log, "edit2=x;");
}

TEST_F(DialogTest, UserActionsFireTheirHandlers) {
  d.UserSelect(1, 0);
  d.UserClick(3);
  d.UserSlide(4, 7);
  d.UserType(2, "9");
  EXPECT_EQ(log, "select;click;slide;edit2=9;");
  EXPECT_TRUE(d.IsChecked(3));
  d.UserClick(3);
  EXPECT_FALSE(d.IsChecked(3));
  d.UserClick(6);
  d.UserClick(7);
  EXPECT_FALSE(d.IsChecked(6));
  EXPECT_TRUE(d.IsChecked(7));
}

TEST_F(DialogTest, DisabledControlsAndReadOnlyEditsTakeNoUserAction) {
  for (int id : {1, 2, 3, 4}) d.Enable(id, false);
  d.UserSelect(1, 1);
  d.UserType(2, "x");
  d.UserClick(3);
  d.UserSlide(4, 9);
  EXPECT_EQ(log, "");
  EXPECT_EQ(d.Selection(1), -1);
  EXPECT_FALSE(d.IsChecked(3));
  Dialog other{prompter};
  other.AddEdit(8, /*readOnly=*/true);
  other.UserType(8, "typed");
  EXPECT_EQ(other.Text(8), "");
}

TEST_F(DialogTest, BatchRunsChangeHandlersAfterAllWritesInControlOrder) {
  {
    Dialog::Batch batch(d);
    d.SetText(5, "five");
    d.SetText(2, "two");
    d.SetText(2, "two");
    EXPECT_EQ(log, "");
  }
  // Each handler sees every control already written.
  EXPECT_EQ(log, "edit2=two;edit5=five;");
}

// A batch started inside a handler that a batch runs is a batch of its own: it runs
// only the handlers of the edits it changed, and the outer batch's remaining handlers
// wait until the running handler returns, each then running once.
TEST_F(DialogTest, BatchInsideAHandlerRunsOnlyItsOwnList) {
  struct Case {
    const char* name;
    const char* innerWrite;  // what the inner batch writes into edit 5; null: nothing
    const char* log;
  };
  const Case cases[] = {
      {"InnerChangesNothing", nullptr, "edit2{;};edit5=five;"},
      // The outer batch runs edit 5's handler again, even though the inner one ran it.
      {"InnerChangesALaterEdit", "inner", "edit2{;edit5=inner;};edit5=inner;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.SetText(2, "");
    d.SetText(5, "");
    log.clear();
    d.OnEditChange(2, [this, &c] {
      log += "edit2{;";
      {
        Dialog::Batch inner(d);
        if (c.innerWrite != nullptr) d.SetText(5, c.innerWrite);
      }
      log += "};";
    });
    {
      Dialog::Batch outer(d);
      d.SetText(5, "five");
      d.SetText(2, "two");
    }
    EXPECT_EQ(log, c.log);
  }
}

// A batch opened while another is still writing its controls joins it: its edits'
// handlers wait for the end of the outer batch.
TEST_F(DialogTest, BatchOpenedWhileWritingJoinsTheOuterBatch) {
  {
    Dialog::Batch outer(d);
    {
      Dialog::Batch nested(d);
      d.SetText(5, "five");
    }
    EXPECT_EQ(log, "");
    d.SetText(2, "two");
  }
  EXPECT_EQ(log, "edit2=two;edit5=five;");
  // After the batch, writes fire at once again.
  d.SetText(5, "5");
  EXPECT_EQ(log, "edit2=two;edit5=five;edit5=5;");
}

TEST_F(DialogTest, HandlerRewritingItsOwnEditReenters) {
  int depth = 0;
  d.OnEditChange(2, [this, &depth] {
    ++depth;
    log += d.Text(2) + ";";
    if (d.Text(2) == "1") d.SetText(2, "1.0");
  });
  d.UserType(2, "1");
  EXPECT_EQ(log, "1;1.0;");
  EXPECT_EQ(depth, 2);
}

TEST_F(DialogTest, NumberThatIsNotANumberIsReportedAndTheOldValueStays) {
  double value = 3.5;
  d.SetText(2, "12.5");
  EXPECT_TRUE(d.ReadNumber(2, value));
  EXPECT_EQ(value, 12.5);
  d.SetText(2, "12,5");
  EXPECT_FALSE(d.ReadNumber(2, value));
  EXPECT_EQ(value, 12.5);
  ASSERT_EQ(prompter.entries.size(), 1u);
  EXPECT_EQ(prompter.entries[0].text, kNotANumberText);
  EXPECT_FALSE(prompter.entries[0].question);
}

// The handlers of one action may read an edit many times (an edit's change handler runs
// inside the handler that writes it): each bad text of an edit is reported once an action.
TEST_F(DialogTest, EditNumberIsReportedOncePerActionAndText) {
  double value = 2.0;
  int reads = 0;
  d.OnEditChange(2, d.AsAction([&] {
    for (int i = 0; i < 3; ++i) reads += d.ReadEditNumber(2, value) ? 1 : 0;
  }));
  d.OnClick(3, d.AsAction([&] { d.ReadEditNumber(2, value); }));
  auto reports = [this] { return prompter.entries.size(); };
  d.UserType(2, "x");
  EXPECT_EQ(reports(), 1u);
  EXPECT_EQ(value, 2.0);
  d.UserClick(3);  // every user action reports afresh
  EXPECT_EQ(reports(), 2u);
  {
    Dialog::Action outer(d);  // the handlers' scopes nest in it: one action
    d.UserClick(3);
    d.UserType(2, "y");  // another bad text is reported afresh
    d.UserClick(3);
    EXPECT_EQ(reports(), 4u);
    d.UserType(2, "7");
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(reads, 3);
    d.UserType(2, "y");  // after a good read the same bad text counts again
    EXPECT_EQ(reports(), 5u);
    d.SetText(5, "inf");  // parses, but is no finite number; each edit has its own text
    EXPECT_FALSE(d.ReadEditNumber(5, value));
    EXPECT_FALSE(d.ReadEditNumber(5, value));
    EXPECT_EQ(reports(), 6u);
    EXPECT_EQ(value, 7.0);
  }
  for (const auto& entry : prompter.entries) EXPECT_EQ(entry.text, kNotANumberText);
}

TEST_F(DialogTest, ListSelectionOutOfRangeClearsIt) {
  d.Select(1, 5);
  EXPECT_EQ(d.Selection(1), -1);
  EXPECT_EQ(d.SelectedText(1), "");
  EXPECT_EQ(d.SelectString(1, "B"), 1);
  EXPECT_EQ(d.SelectString(1, "c"), -1);
  EXPECT_EQ(d.Selection(1), 1);
}

}  // namespace
}  // namespace megainit
