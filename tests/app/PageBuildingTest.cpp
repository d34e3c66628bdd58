// Pages are built when first asked for. A window that builds its pages late must show,
// save and generate exactly what one that built them all at start-up does, whatever
// crystal and device changes came before, and must not build the pages a file leaves
// unused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// What a window holds, every page included: the pages' controls, the saved file, the
// source in both dialects and every message it gave.
std::string Saved(MainDialog& dialog) {
  IniDocument ini;
  WriteSettings(dialog, ini);
  return ini.Serialize();
}

// Saved first, so a late-building window saves the pages it has not built, and again
// once every page has been shown.
std::string Everything(Workbench& bench) {
  std::ostringstream out;
  out << Saved(bench.dialog);
  for (const PageRow& row : kPageTable) cli::ShowPage(row.title, bench.dialog.page(row.id), out);
  out << Saved(bench.dialog);
  bench.PickDialect("GCC");
  out << bench.Generate();
  bench.PickDialect("ICC");
  out << bench.Generate();
  for (const RecordingPrompter::Entry& entry : bench.prompter.entries) {
    out << entry.caption << ": " << entry.text << '\n';
  }
  return out.str();
}

// Crystal and device picks as "crystal" or "device:M8".
void Pick(Workbench& bench, const std::vector<std::string>& picks) {
  for (const std::string& pick : picks) {
    if (pick.rfind("device:", 0) == 0) {
      bench.PickDevice(pick.substr(7));
    } else {
      bench.PickCrystal(pick);
    }
  }
}

std::vector<std::string> ManyPicks() {
  const char* crystals[] = {"1.0000", "3.6864", "11.0592", "16.0000", "7.3728"};
  const char* devices[] = {"device:M8", "device:M16", "device:M32"};
  std::vector<std::string> picks;
  for (int i = 0; i < 90; ++i) picks.push_back(i % 3 == 0 ? devices[(i / 3) % 3] : crystals[i % 5]);
  return picks;
}

struct Case {
  const char* file;
  std::vector<std::string> picks;            // before the file is loaded
  std::vector<std::string> picksAfter = {};  // after it
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.file << " between " << c.picks.size() << " and " << c.picksAfter.size() << " picks";
}

class PageBuildingTest : public ::testing::TestWithParam<Case> {};

TEST_P(PageBuildingTest, LateBuiltPagesAreThePagesBuiltAtStartUp) {
  const Case& c = GetParam();
  Workbench early;
  early.dialog.BuildAllPages();
  // The second late window finds the records of the pages it has not built remembered.
  Workbench late;
  Workbench laterStill;
  for (Workbench* bench : {&early, &late, &laterStill}) {
    Pick(*bench, c.picks);
    std::string path = std::string(MEGAINIT_TEST_DATA "/settings/") + c.file;
    ASSERT_TRUE(LoadSettingsFromDialog(bench->dialog, path).Complete()) << path;
    Pick(*bench, c.picksAfter);
  }
  const std::string expected = Everything(early);
  EXPECT_EQ(Everything(late), expected);
  EXPECT_EQ(Everything(laterStill), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FixturesAfterPicks, PageBuildingTest,
    ::testing::Values(Case{"port-extint-m16.avr", {}},
                      Case{"serial-m8.avr", {"16.0000", "device:M8", "1.8432", "device:M16"}},
                      Case{"timer1-m16.avr", {"device:M8", "3.2768"}},
                      Case{"every-page-m32.avr", {"14.7456"}},
                      // More picks than the window keeps for the pages not built yet.
                      Case{"port-extint-m16.avr", ManyPicks()},
                      // The same history but for the crystal: the USART page, not built,
                      // saves another UBRR.
                      Case{"port-extint-m16.avr", {}, {"1.0000"}},
                      Case{"port-extint-m16.avr", {}, {"16.0000"}}));

TEST(PageBuildingTest, LoadingGeneratingAndSavingBuildOnlyThePagesInUse) {
  Workbench bench;
  ASSERT_TRUE(
      LoadSettingsFromDialog(bench.dialog, MEGAINIT_TEST_DATA "/settings/port-extint-m16.avr")
          .Complete());
  bench.Generate();
  Saved(bench.dialog);
  std::vector<std::string> built;
  for (const PageRow& row : kPageTable) {
    if (row.page.make != nullptr && bench.dialog.IsPageBuilt(row.id)) built.push_back(row.title);
  }
  EXPECT_EQ(built, (std::vector<std::string>{"PORT", "外中断"}));
}

// Each dialog says how many controls it builds, so that they are stored at once, with no
// room to spare: a control added without the count changed shows here.
TEST(PageBuildingTest, EveryDialogHoldsRoomForExactlyItsControls) {
  Workbench bench;
  bench.dialog.BuildAllPages();
  std::vector<const Dialog*> dialogs{&bench.dialog};
  for (int id = 0; id < static_cast<int>(kPageCount); ++id) {
    dialogs.push_back(&bench.dialog.page(static_cast<PageId>(id)));
  }
  for (const Dialog* dialog : dialogs) {
    EXPECT_EQ(dialog->Controls().capacity(), dialog->Controls().size()) << typeid(*dialog).name();
  }
}

// A page not built yet hears of these changes only when it is built: were it to say
// something on one, it would say it later than a page built at start-up.
TEST(PageBuildingTest, NoPageSaysAnythingOnACrystalDeviceChangeOrSave) {
  Workbench bench;
  bench.dialog.BuildAllPages();
  for (const std::string& device : bench.dialog.Get(MainDialog::kDeviceList).items) {
    bench.PickDevice(device);
    for (const std::string& crystal : bench.dialog.Get(MainDialog::kCrystalList).items) {
      bench.PickCrystal(crystal);
      Saved(bench.dialog);
    }
  }
  EXPECT_TRUE(bench.prompter.entries.empty()) << bench.prompter.entries.front().text;
}

TEST(PageBuildingTest, ATickBuildsThePageItsTabDisplays) {
  Workbench bench;
  bench.Use("Timer1");
  ASSERT_TRUE(bench.dialog.IsPageBuilt(PageId::kTimer1));
  const Page* shown = bench.dialog.tab().DisplayedPage();
  EXPECT_EQ(shown, &bench.dialog.page(PageId::kTimer1));
}

}  // namespace
}  // namespace megainit::test
