// Both 8-bit timer pages saved to a settings file and loaded into a fresh window: every
// control shows what it showed, numbers keep their units, the source is the same.
#include <gtest/gtest.h>

#include <string>

#include "app/SettingsFile.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "support/TempDir.h"
#include "support/Workbench.h"
#include "timer8/PageChecks.h"

namespace megainit::test {
namespace {

// The source is generated before saving, the file goes through a temporary directory, and a second
// window that is told nothing but that file must end up with equal controls and equal source.
TEST(TimersSettingsFile, SaveAndLoadIntoAFreshWindow) {
  Workbench saved;
  saved.PickCrystal("11.0592");
  saved.PickDevice("M16");
  saved.Use("PORT");
  saved.Use("Timer0");
  saved.Use("Timer2");
  Page& t0 = saved.dialog.page(PageId::kTimer0);
  t0.UserSelect(Timer0Page::kClockList, 5);
  t0.UserSelect(Timer0Page::kUnitList, 2);
  t0.UserType(Timer0Page::kTimeEdit, "50");
  t0.UserClick(Timer0Page::kOverflowCheck);
  Page& t2 = saved.dialog.page(PageId::kTimer2);
  t2.UserClick(Timer2Page::kAsyncCheck);
  t2.UserSelect(Timer2Page::kToscUnitList, 1);
  t2.UserType(Timer2Page::kToscEdit, "32.768");
  t2.UserSelect(Timer2Page::kModeList, 3);
  t2.UserSelect(Timer2Page::kClockList, 5);
  t2.UserSelect(Timer2Page::kOutputList, 3);
  t2.UserSlide(Timer2Page::kDutySlider, 200);
  t2.UserClick(Timer2Page::kCompareCheck);
  // Guards the setup: 11059200 / 1024 / 50 = 216 counts exactly, which fit in 8 bits, so the error
  // is 0. If a pick or the typing went astray, the test stops here instead of comparing two
  // equally wrong windows.
  ASSERT_EQ(t0.Text(Timer0Page::kResultLine), "产生的最接近频率为50.000 Hz,误差0.000%");
  std::string source = saved.Generate();

  TempDir dir;
  std::string error;
  ASSERT_TRUE(SaveSettings(saved.dialog, dir / "timers.avr", &error)) << error;

  // No crystal, device or page is picked here, so whatever the source needs of them has to come
  // out of the file.
  Workbench loaded;
  LoadReport report = LoadSettings(loaded.dialog, dir / "timers.avr");
  EXPECT_TRUE(report.Complete());
  Page& l0 = loaded.dialog.page(PageId::kTimer0);
  Page& l2 = loaded.dialog.page(PageId::kTimer2);
  EXPECT_EQ(l0.Text(Timer0Page::kTimeEdit), "50");
  EXPECT_EQ(l0.SelectedText(Timer0Page::kUnitList), "Hz");
  EXPECT_EQ(l2.Text(Timer2Page::kToscEdit), "32.768");
  EXPECT_EQ(l2.SelectedText(Timer2Page::kToscUnitList), "KHz");
  ExpectSameControls(l0, t0);
  ExpectSameControls(l2, t2);
  EXPECT_EQ(loaded.Generate(), source);
  // Neither entering the values nor loading them may have raised a prompt.
  EXPECT_TRUE(loaded.prompter.entries.empty());
  EXPECT_TRUE(saved.prompter.entries.empty());
}

}  // namespace
}  // namespace megainit::test
