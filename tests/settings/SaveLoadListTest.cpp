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
  std::function<Outcome(PathDialogModel&)> user;
  int runs = 0;
  PathDialogModel::Variant lastVariant = PathDialogModel::Variant::kOpen;

  Outcome RunFileDialog(PathDialogModel& dialog) override {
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
  files.user = [this](PathDialogModel&) {
    return FileDialogHost::Outcome{PathDialogModel::kOk, (dir / "project").string()};
  };
  Pick(kSaveItem);
  EXPECT_EQ(files.lastVariant, PathDialogModel::Variant::kSave);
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
  files.user = [this](PathDialogModel&) {
    return FileDialogHost::Outcome{PathDialogModel::kOk, (dir / "saved.avr").string()};
  };
  Pick(kLoadItem);
  EXPECT_EQ(files.lastVariant, PathDialogModel::Variant::kOpen);
  EXPECT_EQ(bench.dialog.CurrentDevice().name, "M16");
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
  files.user = [](PathDialogModel& dialog) {
    dialog.Select(PathDialogModel::kRecentList, 0);
    EXPECT_TRUE(dialog.OnListDoubleClick());
    return FileDialogHost::Outcome{PathDialogModel::kCancel, ""};  // ended as if cancelled
  };
  Pick(kLoadItem);
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "Timer0", "代码浏览"}));
}

TEST_F(SaveLoadListTest, CancelChangesNothingAndTheSameDialogIsKept) {
  files.user = [](PathDialogModel&) { return FileDialogHost::Outcome{}; };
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
      {kLoadItem, (dir / "missing.avr").string(), "加载设置", {"设置文件没有加载", "文件不存在"}},
      {kLoadItem,
       (dir / "damaged.avr").string(),
       "加载设置",
       {"只加载了一部分", "没有可用的设备型号(device),设备型号仍为M32", "(make)缺失或已损坏"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    bench.prompter.entries.clear();
    files.user = [&c](PathDialogModel&) {
      return FileDialogHost::Outcome{PathDialogModel::kOk, c.file};
    };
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
  files.user = [this](PathDialogModel&) {
    return FileDialogHost::Outcome{PathDialogModel::kOk, (dir / "a").string()};
  };
  Pick(kSaveItem);
  EXPECT_EQ(bench.dialog.SettingsPath(), (dir / "a.avr").string());
  files.user = [this](PathDialogModel&) {
    return FileDialogHost::Outcome{PathDialogModel::kOk, (dir / "missing.avr").string()};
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

// Files that are no settings file, or only part of one, opened from the load list or
// named on the command line: the message is Chinese and says why; a file without
// settings leaves the configuration, the title and the recent list as they were.
class NotASettingsFileTest : public SaveLoadListTest {
 protected:
  NotASettingsFileTest() {
    Workbench other;
    other.PickCrystal("16.0000");
    other.Use("Timer0");
    EXPECT_TRUE(SaveSettings(other.dialog, dir / "good.avr"));
    files.user = [this](PathDialogModel&) {
      return FileDialogHost::Outcome{PathDialogModel::kOk, (dir / "before.avr").string()};
    };
    Pick(kSaveItem);  // the title's file and the recent list's first entry
  }

  // What the window holds: its configuration as a save writes it, its title's file and
  // path.ini.
  std::string State() {
    EXPECT_TRUE(SaveSettings(bench.dialog, dir / "state.avr"));
    return ReadBytes(dir / "state.avr") + "|" + bench.dialog.SettingsPath() + "|" +
           ReadBytes(dir / "path.ini");
  }

  void Load(const std::string& path, bool fromCommandLine) {
    bench.prompter.entries.clear();
    if (fromCommandLine) {
      bench.dialog.OpenSettingsFile(path);
    } else {
      files.user = [path](PathDialogModel&) {
        return FileDialogHost::Outcome{PathDialogModel::kOk, path};
      };
      Pick(kLoadItem);
    }
  }

  // The message without the file's path holds no English: the only Latin words are the
  // file's own key names and page titles.
  static std::string EnglishIn(std::string text, const std::string& path) {
    text.erase(text.find(path), path.size());
    std::string word, english;
    for (char c : text + " ") {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        word += c;
        continue;
      }
      if (word.size() > 1 && word != "param" && word != "xtal" && word != "device" &&
          word != "make" && word != "Timer") {
        english += word + " ";
      }
      word.clear();
    }
    return english;
  }
};

TEST_F(NotASettingsFileTest, ItIsToldWhyAndNothingChanges) {
  const char pngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
  const std::string png(pngStart, sizeof pngStart - 1);
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"picture.avr", png, "不是文本文件"},
      {"empty.avr", "", "文件是空的"},
      {"notes.avr", "Shopping list:\r\nmilk\r\n[other]\r\nxtal=16.0000\r\n",
       "没有设置文件的[param]节"},
  };
  for (bool fromCommandLine : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fromCommandLine ? " (command line)" : " (load list)"));
      std::string path = (dir / c.name).string();
      WriteBytes(dir / c.name, c.bytes);
      std::string before = State();
      Load(path, fromCommandLine);
      ASSERT_EQ(bench.prompter.entries.size(), 1u);
      const std::string& told = bench.prompter.entries[0].text;
      EXPECT_EQ(bench.prompter.entries[0].caption, "加载设置");
      EXPECT_NE(told.find("这个文件不是设置文件"), std::string::npos) << told;
      EXPECT_NE(told.find(c.why), std::string::npos) << told;
      EXPECT_EQ(EnglishIn(told, path), "");
      EXPECT_EQ(State(), before);
    }
  }
}

TEST_F(NotASettingsFileTest, APartLoadNamesThePagesLeftOutInChinese) {
  std::string text = ReadBytes(dir / "good.avr");
  std::size_t t0 = text.find("t0=");
  ASSERT_NE(t0, std::string::npos);
  text[t0 + 3] = text[t0 + 3] == '0' ? '1' : '0';  // a wrong check byte
  WriteBytes(dir / "damaged.avr", text);
  for (bool fromCommandLine : {false, true}) {
    std::string path = (dir / "damaged.avr").string();
    Load(path, fromCommandLine);
    ASSERT_EQ(bench.prompter.entries.size(), 1u);
    const std::string& told = bench.prompter.entries[0].text;
    EXPECT_NE(told.find("设置文件只加载了一部分"), std::string::npos) << told;
    EXPECT_NE(told.find("“Timer0”页的设置已损坏"), std::string::npos) << told;
    EXPECT_EQ(EnglishIn(told, path), "");
    // Loaded in part: the file is the configuration's now.
    EXPECT_EQ(bench.dialog.SettingsPath(), path);
    EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "16.0000");
  }
}

// The program started with a file: it loads as from the load list, title and recent list
// included.
TEST_F(NotASettingsFileTest, AFileNamedAtStartUpLoadsAsFromTheList) {
  std::string path = (dir / "good.avr").string();
  Load(path, /*fromCommandLine=*/true);
  EXPECT_TRUE(bench.prompter.entries.empty());
  EXPECT_EQ(bench.dialog.SettingsPath(), path);
  EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "16.0000");
  EXPECT_TRUE(bench.dialog.function().IsChecked(FunctionPage::CheckIdOfTitle("Timer0")));
  EXPECT_EQ(ReadBytes(dir / "path.ini"),
            "[SaveFile]\r\n0=" + path + "\r\n1=" + (dir / "before.avr").string() + "\r\n");
}

}  // namespace
}  // namespace megainit::test
