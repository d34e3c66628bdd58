// The Timer1 page inside the main window and the command line: its call line and
// vectors per device, a committed settings file and the source it gives, and a record
// saved by megainit-cli and loaded again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer1/Timer1Page.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = Timer1Page;

const std::string kFixture = std::string(MEGAINIT_TEST_DATA) + "/settings/timer1-m16.avr";
const std::string kExpected = std::string(MEGAINIT_TEST_DATA) + "/expected/timer1-m16-gcc.c";

bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// What the fixture was saved from: 50 Hz fast PWM with TOP in ICR1 at 7.3728 MHz / 64,
// OC1A high for a quarter, OC1B inverted for half, three interrupts.
void Configure(Workbench& bench) {
  bench.PickCrystal("7.3728");
  bench.PickDevice("M16");
  bench.Use("PORT");
  bench.Use("Timer1");
  Page& t = bench.dialog.page(PageId::kTimer1);
  t.UserSelect(P::kClockList, 3);
  t.UserSelect(P::kModeList, 14);
  t.UserSelect(P::kUnitList, 3);
  t.UserType(P::kTimeEdit, "50");
  t.UserSelect(P::kOutputAList, 2);
  t.UserSelect(P::kOutputBList, 3);
  t.UserSlide(P::kSliderA, 575);
  t.UserSlide(P::kSliderB, 1151);
  for (int id : {P::kTicie1Check, P::kOcie1aCheck, P::kToie1Check, P::kIces1Check}) {
    t.UserClick(id);
  }
}

std::string Shown(MainDialog& dialog) {
  std::ostringstream out;
  cli::ShowPage("Timer1", dialog.page(PageId::kTimer1), out);
  return out.str();
}

TEST(Timer1EndToEnd, FixtureGivesTheExpectedSource) {
  std::string expected = ReadBytes(kExpected);
  ASSERT_NE(expected.find("\tICR1H  = 0x08;\r\n\tICR1L  = 0xFF;"), std::string::npos);
  Workbench made;
  Configure(made);
  EXPECT_EQ(made.Generate(), expected);
  EXPECT_EQ(made.dialog.page(PageId::kTimer1).Text(P::kDutyBox),
            "A占空比:25.000%,周期:20.000 ms,高:5000.000 us\r"
            "B占空比:50.000%,周期:20.000 ms,高:10000.000 us\r");

  Workbench loaded;
  LoadReport report = LoadSettingsFromDialog(loaded.dialog, kFixture);
  EXPECT_TRUE(report.Complete());
  EXPECT_EQ(loaded.Generate(), expected);
  EXPECT_EQ(Shown(loaded.dialog), Shown(made.dialog));
  CliRun run = RunCli({"generate", kFixture});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
}

// A record written by megainit-cli save is the one it loaded, and shows and generates
// the same once loaded again.
TEST(Timer1EndToEnd, CliSaveAndLoadAgain) {
  TempDir dir;
  std::string file = (dir / "again.avr").string();
  CliRun save = RunCli({"save", file, "--from", kFixture});
  ASSERT_EQ(save.status, 0) << save.err;
  // The saved file holds every page's record; the Timer1 record is the loaded one.
  auto t1Line = [](const std::string& text) {
    std::size_t at = text.find("\r\nt1=");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at + 2) - at);
  };
  EXPECT_NE(t1Line(ReadBytes(kFixture)), "");
  EXPECT_EQ(t1Line(ReadBytes(file)), t1Line(ReadBytes(kFixture)));
  CliRun shown = RunCli({"show", file, "--page", "Timer1"});
  CliRun original = RunCli({"show", kFixture, "--page", "Timer1"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, original.out);
  EXPECT_NE(shown.out.find("1071\tedit\t 0xFF\t-\t1\n1053\tslider\t575\t0..2303\t1\n"),
            std::string::npos)
      << shown.out;
  EXPECT_EQ(RunCli({"generate", file}).out, ReadBytes(kExpected));

  // A fresh Timer1 record from --use, written over the file's and read back.
  CliRun fresh = RunCli({"save", file, "--defaults", "--use", "PORT,Timer1", "--xtal", "16"});
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  Workbench bench;
  bench.PickCrystal("16.0000");
  bench.Use("PORT");
  bench.Use("Timer1");
  EXPECT_EQ(RunCli({"show", file, "--page", "Timer1"}).out, Shown(bench.dialog));
  EXPECT_EQ(RunCli({"generate", file}).out, bench.Generate());
  EXPECT_TRUE(Has(bench.Generate(), "\ttimer1_init();\r\n"));
}

TEST(Timer1EndToEnd, CallLineVectorsAndHeadsPerDevice) {
  Workbench bench;
  bench.Use("PORT");
  bench.Use("Timer0");
  bench.Use("Timer1");
  Page& t = bench.dialog.page(PageId::kTimer1);
  for (int id : {P::kTicie1Check, P::kOcie1aCheck, P::kOcie1bCheck, P::kToie1Check}) {
    t.UserClick(id);
  }
  bench.dialog.page(PageId::kTimer0).UserClick(Timer0Page::kOverflowCheck);
  bench.PickDialect("ICC");
  struct {
    const char* device;
    const char* vectors[4];
  } devices[] = {{"M32", {":7\r\n", ":8\r\n", ":9\r\n", ":10\r\n"}},
                 {"M16", {":6\r\n", ":7\r\n", ":8\r\n", ":9\r\n"}},
                 {"M8", {":6\r\n", ":7\r\n", ":8\r\n", ":9\r\n"}}};
  const char* names[] = {"timer1_capt_isr", "timer1_compa_isr", "timer1_compb_isr",
                         "timer1_ovf_isr"};
  for (const auto& d : devices) {
    bench.PickDevice(d.device);
    std::string text = bench.Generate();
    EXPECT_TRUE(Has(text, " port_init();\r\n timer0_init();\r\n timer1_init();\r\n SEI();"))
        << text;
    // Each init function ORs its own enables into TIMSK.
    EXPECT_TRUE(Has(text, " TIMSK |= 0x01;//中断允许"));
    EXPECT_TRUE(Has(text, " TIMSK |= 0x3C;//中断允许"));
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(Has(text, std::string("#pragma interrupt_handler ") + names[i] + d.vectors[i]))
          << d.device << " " << names[i];
    }
  }
  bench.PickDialect("GCC");
  std::string text = bench.Generate();
  for (const char* head : {"SIGNAL(SIG_INPUT_CAPTURE1)\r\n{", "SIGNAL(SIG_OUTPUT_COMPARE1A)\r\n{",
                           "SIGNAL(SIG_OUTPUT_COMPARE1B)\r\n{", "SIGNAL(SIG_OVERFLOW1)\r\n{"}) {
    EXPECT_TRUE(Has(text, head)) << head;
  }
}

// The page is usable from the command line by its title.
TEST(Timer1EndToEnd, UseAndShowByTitle) {
  CliRun run = RunCli({"show", "--use", "PORT,Timer1", "--page", "Timer1"});
  EXPECT_EQ(run.status, 0) << run.err;
  Workbench bench;
  EXPECT_EQ(run.out, Shown(bench.dialog));
  EXPECT_TRUE(run.out.starts_with("[Timer1]\n1001\tlist\t普通模式\t0\t1\n")) << run.out;
}

}  // namespace
}  // namespace megainit::test
