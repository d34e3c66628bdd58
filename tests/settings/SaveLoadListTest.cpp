// The main window's save/load list: each pick runs the file dialog, saves or loads, and
// the list goes back to "请选择功能.....".
#include <gtest/gtest.h>

#include <functional>

#include "app/SettingsFile.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

constexpr int kSaveItem = 1;
constexpr int kLoadItem = 2;

// Stands in for the platform's file dialog: what the user does in it is a function.
class ScriptedFileDialog : public FileDialogHost {
 public:
  std::function<Outcome(CPathDialog&)> user;
  int runs = 0;
  CPathDialog::Variant lastVariant = CPathDialog::Variant::kOpen;

  Outcome RunFileDialog(CPathDialog& dialog) override {
    ++runs;
    lastVariant = dialog.variant();
    dialog.Open();
    return user(dialog);
  }
};

class SaveLoadListTest : public ::testing::Test {
 protected:
  SaveLoadListTest() {
    bench.dialog.SetConfigDirectory(dir.path());
    bench.dialog.SetFileDialogHost(&files);
  }
  void Pick(int item) { bench.dialog.UserSelect(MainDialog::kSaveLoadList, item); }

  TempDir dir;
  Workbench bench;
  ScriptedFileDialog files;
};

TEST_F(SaveLoadListTest, SaveWritesTheChosenFileWithItsExtensionAndResetsTheList) {
  bench.Use("PORT");
  files.user = [this](CPathDialog&) {
    return FileDialogHost::Outcome{CPathDialog::kOk, (dir / "project").string()};
  };
  Pick(kSaveItem);
  EXPECT_EQ(files.lastVariant, CPathDialog::Variant::kSave);
  EXPECT_EQ(bench.dialog.Selection(MainDialog::kSaveLoadList), 0);
  std::string saved = ReadBytes(dir / "project.avr");
  EXPECT_NE(saved.find("port="), std::string::npos) << saved;
  EXPECT_NE(ReadBytes(dir / "path.ini").find("0=" + (dir / "project.avr").string() + "\r\n"),
            std::string::npos);
}

TEST_F(SaveLoadListTest, LoadAppliesTheFileAsTheLoadDialogDoes) {
  Workbench other;
  other.Use("PORT");
  other.Use("外中断");
  other.PickDevice("M16");
  ASSERT_TRUE(SaveSettings(other.dialog, dir / "saved.avr"));

  bench.Use("PORT");
  bench.Generate();
  files.user = [this](CPathDialog&) {
    return FileDialogHost::Outcome{CPathDialog::kOk, (dir / "saved.avr").string()};
  };
  Pick(kLoadItem);
  EXPECT_EQ(files.lastVariant, CPathDialog::Variant::kOpen);
  EXPECT_EQ(bench.dialog.CurrentDevice(), "M16");
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "PORT", "外中断", "代码浏览"}));
  EXPECT_EQ(bench.dialog.tab().CurrentTab(), 0);
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
  EXPECT_EQ(bench.dialog.Selection(MainDialog::kSaveLoadList), 0);
}

TEST_F(SaveLoadListTest, DoubleClickOnARecentEntryLoadsIt) {
  Workbench other;
  other.Use("Timer0");
  ASSERT_TRUE(SaveSettings(other.dialog, dir / "recent.avr"));
  {
    std::ofstream ini(dir / "path.ini", std::ios::binary);
    ini << "[SaveFile]\r\n0=" << (dir / "recent.avr").string() << "\r\n";
  }
  files.user = [](CPathDialog& dialog) {
    dialog.Select(CPathDialog::kRecentList, 0);
    EXPECT_TRUE(dialog.OnListDoubleClick());
    return FileDialogHost::Outcome{CPathDialog::kCancel, ""};  // ended as if cancelled
  };
  Pick(kLoadItem);
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "Timer0", "代码浏览"}));
}

TEST_F(SaveLoadListTest, CancelChangesNothingAndTheSameDialogIsKept) {
  files.user = [](CPathDialog&) { return FileDialogHost::Outcome{}; };
  Pick(kSaveItem);
  Pick(kLoadItem);
  Pick(kSaveItem);
  EXPECT_EQ(files.runs, 3);
  EXPECT_FALSE(std::filesystem::exists(dir / "path.ini"));
  EXPECT_EQ(bench.dialog.Selection(MainDialog::kSaveLoadList), 0);
}

// A save or load the user asked for that fails is told, with the reason; a file that
// could not be replaced keeps what it held.
TEST_F(SaveLoadListTest, FailuresAreToldWithTheirReason) {
  const std::string keep = "[param]\r\nxtal=1.0000\r\n";
  WriteBytes(dir / "locked.avr", keep);
  std::filesystem::permissions(dir / "locked.avr", std::filesystem::perms::owner_read);
  WriteBytes(dir / "damaged.avr", "[param]\r\nxtal=16.0000\r\nmake=00\r\n");
  struct Case {
    int item;
    std::string file;
    const char* caption;
    std::vector<std::string> told;  // parts of the message
  } cases[] = {
      {kSaveItem,
       (dir / "no-such-dir" / "x.avr").string(),
       "保存设置",
       {"设置没有保存到", "x.avr"}},
      {kSaveItem, (dir / "locked.avr").string(), "保存设置", {"locked.avr", "read-only"}},
      {kLoadItem,
       (dir / "missing.avr").string(),
       "加载设置",
       {"设置文件没有加载", "does not exist"}},
      {kLoadItem, (dir / "damaged.avr").string(), "加载设置", {"只加载了一部分", "\"make\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    bench.prompter.entries.clear();
    files.user = [&c](CPathDialog&) { return FileDialogHost::Outcome{CPathDialog::kOk, c.file}; };
    Pick(c.item);
    ASSERT_EQ(bench.prompter.entries.size(), 1u);
    EXPECT_EQ(bench.prompter.entries[0].caption, c.caption);
    EXPECT_FALSE(bench.prompter.entries[0].question);
    for (const std::string& part : c.told) {
      EXPECT_NE(bench.prompter.entries[0].text.find(part), std::string::npos)
          << bench.prompter.entries[0].text;
    }
  }
  EXPECT_EQ(ReadBytes(dir / "locked.avr"), keep);
  // What the damaged file held before its "make" was applied.
  EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "16.0000");
}

TEST_F(SaveLoadListTest, TheFileLastSavedOrLoadedIsKept) {
  EXPECT_EQ(bench.dialog.SettingsPath(), "");
  files.user = [this](CPathDialog&) {
    return FileDialogHost::Outcome{CPathDialog::kOk, (dir / "a").string()};
  };
  Pick(kSaveItem);
  EXPECT_EQ(bench.dialog.SettingsPath(), (dir / "a.avr").string());
  files.user = [this](CPathDialog&) {
    return FileDialogHost::Outcome{CPathDialog::kOk, (dir / "missing.avr").string()};
  };
  Pick(kLoadItem);  // not read: the last file stays the one saved
  EXPECT_EQ(bench.dialog.SettingsPath(), (dir / "a.avr").string());
  bench.dialog.Close();  // the close sequence's own save is not the user's file
  EXPECT_EQ(bench.dialog.SettingsPath(), (dir / "a.avr").string());
  EXPECT_EQ(bench.prompter.entries.size(), 1u);
}

TEST(SaveLoadListWithoutDialogTest, PickOnlyResetsTheList) {
  Workbench bench;
  bench.dialog.UserSelect(MainDialog::kSaveLoadList, kSaveItem);
  EXPECT_EQ(bench.dialog.Selection(MainDialog::kSaveLoadList), 0);
}

}  // namespace
}  // namespace megainit::test
