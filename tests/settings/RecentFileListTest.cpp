// The recent-files list in path.ini as the file dialog and the close sequence leave it.
#include "settings/RecentFileList.h"

#include <gtest/gtest.h>

#include <memory>

#include "settings/PathDialogModel.h"
#include "settings/ProfileFile.h"
#include "support/RecordingPrompter.h"
#include "support/TempDir.h"

namespace megainit {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// A path.ini in a fresh directory and the two ways to change it.
class RecentFileListTest : public ::testing::Test {
 protected:
  std::filesystem::path ini() const { return dir_ / "path.ini"; }

  // Writes the text directly and replaces the whole file, so no key from an earlier Store
  // survives, and the starting state does not depend on the code under test.
  void Store(const std::vector<std::string>& entries) {
    std::string text = "[SaveFile]\r\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      text += std::to_string(i) + "=" + entries[i] + "\r\n";
    }
    WriteBytes(ini(), text);
  }
  // Every key "0", "1", ... that path.ini holds, up to the first missing one.
  std::vector<std::string> Keys() const {
    // Opens the file anew on each call, so it sees what reached the disk and not what a dialog or
    // list holds in memory. "NoFile" would be returned here as an ordinary value.
    ProfileFile file(ini());
    std::vector<std::string> values;
    for (int i = 0; file.document().Has("SaveFile", std::to_string(i)); ++i) {
      // The loop condition has just found this key, which is what allows the result to be
      // dereferenced.
      values.emplace_back(*file.document().Find("SaveFile", std::to_string(i)));
    }
    return values;
  }

  // The dialog is already open when the caller gets it, so path.ini has to be stored first for its
  // entries to be listed.
  std::unique_ptr<PathDialogModel> OpenDialog(PathDialogModel::Variant variant) {
    auto dialog = std::make_unique<PathDialogModel>(prompter_, variant, ini());
    dialog->Open();
    return dialog;
  }
  // Returns -1 if the double-click does not end the dialog. Otherwise the picked entry outweighs
  // the cancel passed to Finish, and the result is kOk.
  int DoubleClick(PathDialogModel& dialog, int entry) {
    dialog.Select(PathDialogModel::kRecentList, entry);
    bool ends = dialog.OnListDoubleClick();
    // The file dialog then ends as if cancelled.
    return ends ? dialog.Finish(PathDialogModel::kCancel, "") : -1;
  }

  test::TempDir dir_;
  test::RecordingPrompter prompter_;
};

TEST_F(RecentFileListTest, PickingAnEntryMovesItToTheTop) {
  Store({"/p/A.avr", "/p/B.avr", "/p/C.avr"});
  auto owned = OpenDialog(PathDialogModel::Variant::kOpen);
  PathDialogModel& dialog = *owned;
  EXPECT_EQ(dialog.Get(PathDialogModel::kRecentList).items,
            (std::vector<std::string>{"/p/A.avr", "/p/B.avr", "/p/C.avr"}));
  EXPECT_EQ(DoubleClick(dialog, 2), PathDialogModel::kOk);
  EXPECT_EQ(dialog.ChosenPath(), "/p/C.avr");
  // The picked entry leaves its old place, so three entries stay three and the other two keep
  // their order.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"/p/C.avr", "/p/A.avr", "/p/B.avr"}));
}

TEST_F(RecentFileListTest, ATypedNameGetsTheExtensionAndGoesOnTop) {
  Store({"/p/A.avr", "/p/B.avr", "/p/C.avr"});
  auto owned = OpenDialog(PathDialogModel::Variant::kSave);
  PathDialogModel& dialog = *owned;
  EXPECT_EQ(dialog.Finish(PathDialogModel::kOk, "/p/D"), PathDialogModel::kOk);
  EXPECT_EQ(dialog.ChosenPath(), "/p/D.avr");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"/p/D.avr", "/p/A.avr", "/p/B.avr", "/p/C.avr"}));
}

TEST_F(RecentFileListTest, TheSameFileInOtherCaseIsListedOnce) {
  Store({"/p/a.avr", "/p/B.avr"});
  auto owned = OpenDialog(PathDialogModel::Variant::kSave);
  PathDialogModel& dialog = *owned;
  // Case is ignored twice: ".AVR" counts as the extension, so no ".avr" is added, and the old
  // entry is dropped as the same file. The new spelling is the one kept.
  EXPECT_EQ(dialog.Finish(PathDialogModel::kOk, "/p/a.AVR"), PathDialogModel::kOk);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"/p/a.AVR", "/p/B.avr"}));
}

TEST_F(RecentFileListTest, TheDialogWritesElevenKeysAndDeletesNone) {
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("/p/" + std::to_string(i) + ".avr");
  Store(twelve);
  auto owned = OpenDialog(PathDialogModel::Variant::kOpen);
  PathDialogModel& dialog = *owned;
  dialog.Finish(PathDialogModel::kOk, "/p/new.avr");
  std::vector<std::string> expected{"/p/new.avr"};
  // Keys "0" to "10" receive the new path and the old entries 0 to 9. Old entry 10 would need key
  // "11", which the dialog does not write.
  for (int i = 0; i < 10; ++i) expected.push_back("/p/" + std::to_string(i) + ".avr");
  expected.push_back("/p/11.avr");  // key "11" keeps its old value; "/p/10.avr" is gone
  EXPECT_EQ(Keys(), expected);
}

TEST_F(RecentFileListTest, CancellingWritesNothing) {
  auto owned = OpenDialog(PathDialogModel::Variant::kOpen);
  PathDialogModel& dialog = *owned;
  EXPECT_EQ(dialog.Finish(PathDialogModel::kCancel, "/p/x.avr"), PathDialogModel::kCancel);
  EXPECT_EQ(dialog.Finish(0, ""), 0);  // the file dialog's own failure result
  // Opening the dialog on a missing path.ini must not create it either.
  EXPECT_FALSE(std::filesystem::exists(ini()));
  // A double-click with no entry selected does nothing either.
  EXPECT_FALSE(dialog.OnListDoubleClick());
}

TEST_F(RecentFileListTest, NoFileEndsTheListAndTheFirstChoiceCreatesIt) {
  auto empty = OpenDialog(PathDialogModel::Variant::kOpen);
  EXPECT_TRUE(empty->RecentList().empty());
  empty->Finish(PathDialogModel::kOk, "/p/first.avr");
  EXPECT_EQ(ReadBytes(ini()), "[SaveFile]\r\n0=/p/first.avr\r\n");

  // "NoFile" ends the list where it stands, so the third entry is not shown although its key
  // exists.
  Store({"/p/A.avr", "NoFile", "/p/C.avr"});
  EXPECT_EQ(OpenDialog(PathDialogModel::Variant::kOpen)->RecentList(),
            std::vector<std::string>{"/p/A.avr"});
}

TEST_F(RecentFileListTest, ClosingPutsTheLastConfigurationFirst) {
  const std::string last = "/prog/last config.avr";
  RecentFileList list(ini());
  ASSERT_TRUE(list.AddLastConfigToRecentList(last));
  EXPECT_EQ(Keys(), std::vector<std::string>{last});

  Store({"/p/X.avr", "/PROG/LAST CONFIG.AVR"});
  // The same list object is used after the file was rewritten behind it, so each call must read
  // path.ini again. The upper-case entry counts as the same file and is replaced, not listed
  // twice.
  list.AddLastConfigToRecentList(last);
  EXPECT_EQ(Keys(), (std::vector<std::string>{last, "/p/X.avr"}));

  // No length limit: eleven entries become twelve.
  std::vector<std::string> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back("/p/" + std::to_string(i) + ".avr");
  Store(eleven);
  // Unlike the dialog, which stops at key "10", the close sequence writes key "11" too, so the
  // oldest entry is kept.
  list.AddLastConfigToRecentList(last);
  std::vector<std::string> expected{last};
  expected.insert(expected.end(), eleven.begin(), eleven.end());
  EXPECT_EQ(Keys(), expected);
}

TEST_F(RecentFileListTest, LongPathsAreNotCut) {
  // The path is 309 characters long: 3 + 300 + 6. It is only text in the list, and no such file is
  // created. It has to survive both the reading and the move to key "1".
  std::string deep = "/p/" + std::string(300, 'd') + "/x.avr";
  Store({deep});
  RecentFileList list(ini());
  EXPECT_EQ(list.LoadRecentList(), std::vector<std::string>{deep});
  list.AddLastConfigToRecentList("/prog/last config.avr");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"/prog/last config.avr", deep}));
}

TEST_F(RecentFileListTest, OtherSectionsOfPathIniSurvive) {
  // The foreign section comes first and has a blank line after it. Both must keep their place
  // while the keys of "SaveFile" are rewritten where that section stands.
  WriteBytes(ini(), "[mine]\nkeep=this\n\n[SaveFile]\n0=/p/A.avr\n");
  RecentFileList(ini()).AddLastConfigToRecentList("/prog/last config.avr");
  EXPECT_EQ(ReadBytes(ini()),
            "[mine]\r\nkeep=this\r\n\r\n[SaveFile]\r\n0=/prog/last config.avr\r\n1=/p/A.avr\r\n");
}

}  // namespace
}  // namespace megainit
