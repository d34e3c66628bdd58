// A combo box (a list with an edit): only the user's typing notifies; selecting an item
// puts its text into the edit.
#include <gtest/gtest.h>

#include "core/Dialog.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

class ComboBoxTest : public ::testing::Test {
 protected:
  ComboBoxTest() {
    d.AddCombo(1, {"300", "9600"});
    d.OnEditChange(1, [this] { log += "typed=" + d.Text(1) + ";"; });
    d.OnSelect(1, [this] { log += "picked=" + d.Text(1) + ";"; });
  }

  test::RecordingPrompter prompter;
  Dialog d{prompter};
  std::string log;
};

TEST_F(ComboBoxTest, ProgramWritesOfTheEditFireNothing) {
  d.SetText(1, "26092");
  d.Select(1, 1);
  EXPECT_EQ(d.Text(1), "9600");
  {
    Dialog::Batch batch(d);
    d.SetText(1, "1");
  }
  EXPECT_EQ(log, "");
  EXPECT_EQ(d.Text(1), "1");
  EXPECT_TRUE(d.Get(1).editable);
}

TEST_F(ComboBoxTest, TypingNotifiesOnlyWhenTheTextChanges) {
  d.Select(1, 0);
  d.UserType(1, "26092");
  d.UserType(1, "26092");
  d.UserType(1, "abc");
  EXPECT_EQ(log, "typed=26092;typed=abc;");
}

// The selection follows the text, so a text written back (a loaded file) selects what
// the user's typing did.
TEST_F(ComboBoxTest, TheSelectionIsTheItemTheTextReadsAs) {
  struct Case {
    bool typed;
    const char* text;
    int selection;
  };
  for (Case c : {Case{true, "9600", 1}, Case{true, "96000", -1}, Case{true, "300", 0},
                 Case{false, "9600", 1}, Case{false, " 9600", -1}, Case{false, "300", 0}}) {
    d.Select(1, c.selection == 1 ? 0 : 1);
    if (c.typed) {
      d.UserType(1, c.text);
    } else {
      d.SetText(1, c.text);
    }
    EXPECT_EQ(d.Selection(1), c.selection) << c.text << (c.typed ? " typed" : " written");
    EXPECT_EQ(d.Text(1), c.text);
  }
}

TEST_F(ComboBoxTest, PickingPutsTheItemIntoTheEditBeforeTheHandler) {
  d.UserType(1, "5");
  d.UserSelect(1, 1);
  EXPECT_EQ(log, "typed=5;picked=9600;");
  d.Select(1, -1);
  EXPECT_EQ(d.Text(1), "");
}

TEST_F(ComboBoxTest, DisabledComboTakesNoTyping) {
  d.Enable(1, false);
  d.UserType(1, "1200");
  EXPECT_EQ(d.Text(1), "");
  EXPECT_EQ(log, "");
}

// A plain list is not a combo: its text is no edit and typing into it notifies nothing.
TEST(ComboBox, PlainListHasNoEdit) {
  test::RecordingPrompter prompter;
  Dialog d{prompter};
  d.AddList(1, {"a"});
  std::string log;
  d.OnEditChange(1, [&log] { log += "typed;"; });
  d.Select(1, 0);
  EXPECT_EQ(d.Text(1), "");
  d.UserType(1, "x");
  EXPECT_EQ(log, "");
  EXPECT_FALSE(d.Get(1).editable);
}

}  // namespace
}  // namespace megainit
