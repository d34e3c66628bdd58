// A settings file saved by the program on another machine gives the same source here,
// also after an editor on another system has changed its line ends and digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "app/SettingsFile.h"
#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/port/PortPage.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// The data directory comes from the build as a macro, so the test does not depend on the directory
// it is run from.
const std::filesystem::path kFixture =
    std::filesystem::path(MEGAINIT_TEST_DATA) / "settings" / "port-extint-m16.avr";

// What the fixture was saved from, made here by hand.
void Configure(Workbench& bench) {
  bench.PickCrystal("11.0592");
  bench.PickDevice("M16");
  bench.Use("PORT");
  bench.Use("外中断");
  auto& port = static_cast<PortPage&>(bench.dialog.page(PageId::kPort));
  // RowStart is the box of bit 7, so offsets 0 to 3 tick bits 7 to 4 and DDRB becomes 0xF0. In the
  // same way offset 5 below is bit 2 and offset 7 is bit 0.
  for (int bit : {0, 1, 2, 3}) port.UserClick(PortPage::RowStart(PortSettings::kDdrB) + bit);
  port.UserClick(PortPage::RowStart(PortSettings::kPortD) + 5);
  port.UserClick(PortPage::RowStart(PortSettings::kDdrA) + 7);
  auto& ext = static_cast<ExtIntPage&>(bench.dialog.page(PageId::kExtInt));
  ext.UserSelect(ExtIntPage::kInt0List, 3);
  ext.UserSelect(ExtIntPage::kInt1List, 2);
  ext.UserSelect(ExtIntPage::kInt2List, 2);
}

// Loads the file into a new workbench, so nothing carries over between calls. The dialect is
// picked before the load, and the load has to leave it as picked.
std::string SourceOf(const std::filesystem::path& file, const std::string& dialect) {
  Workbench bench;
  bench.PickDialect(dialect);
  LoadReport report = LoadSettingsFromDialog(bench.dialog, file);
  // EXPECT and not ASSERT, as ASSERT returns without a value and cannot be used in a function that
  // returns a string.
  EXPECT_TRUE(report.Complete()) << file;
  return bench.Generate();
}

TEST(FixtureTest, SavedFileGivesTheSourceOfItsConfiguration) {
  ASSERT_TRUE(std::filesystem::exists(kFixture));
  for (const char* dialect : {"GCC", "ICC"}) {
    Workbench made;
    made.PickDialect(dialect);
    Configure(made);
    std::string expected = made.Generate();
    // Proves that the clicks reached the source; otherwise two sources that both lack the settings
    // could compare equal.
    ASSERT_NE(expected.find("DDRB  = 0xF0;"), std::string::npos) << expected;
    EXPECT_EQ(SourceOf(kFixture, dialect), expected) << dialect;
  }
}

TEST(FixtureTest, LineEndsAndDigitCaseOfOtherEditorsDoNotMatter) {
  std::string text = ReadBytes(kFixture);
  // Turns CR LF line ends into plain LF.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  // Lowers the letters A to F everywhere, in section and key names as well as in hex digits. That
  // is harmless only because names are looked up without regard to case.
  for (char& c : text) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // A foreign section put in front, so the program's own sections no longer start the file.
  text = "[editor]\nwrap=1\n\n" + text;
  TempDir dir;
  WriteBytes(dir / "edited.avr", text);
  EXPECT_EQ(SourceOf(dir / "edited.avr", "GCC"), SourceOf(kFixture, "GCC"));
}

}  // namespace
}  // namespace megainit::test
