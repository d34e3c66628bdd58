// The ADC and comparator pages saved to a settings file: megainit-cli save writes back
// the same file, and a load shows the same pages and generates the same source.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using A = AdcPage;
using C = ComparatorPage;

// Renders the live page in this process, as the text that the show command must print for the
// saved file.
std::string Shown(const std::string& title, Page& page) {
  std::ostringstream out;
  cli::ShowPage(title, page, out);
  return out.str();
}

// One state of the two pages to carry through a file. The name ends up in the test's name, so it
// has to be unique and made of letters and digits. Crystal and device are texts of the main
// window's lists, and apply runs once both pages are ticked.
struct Configuration {
  const char* name;
  const char* device;
  const char* crystal;
  std::function<void(Page& adc, Page& comparator)> apply;
};

const Configuration kConfigurations[] = {
    {"UserChoicesOnM16", "M16", "11.0592",
     [](Page& adc, Page& cmp) {
       adc.UserType(A::kVoltageEdit, "3.3");
       adc.UserSelect(A::kReferenceList, 2);
       adc.UserSelect(A::kChannelList, 13);
       adc.UserClick(A::kLeftRadio);
       adc.UserSelect(A::kPrescalerList, 6);
       adc.UserClick(A::kAutoTriggerCheck);
       adc.UserSelect(A::kTriggerList, 5);
       adc.UserClick(A::kEnableCheck);
       adc.UserClick(A::kInterruptCheck);
       // Typed a second time, after the reference and the other choices, so the save is taken with
       // this later number and not with the 3.3 above.
       adc.UserType(A::kVoltageEdit, "2.5");
       cmp.UserClick(C::kBandGapCheck);
       cmp.UserClick(C::kInterruptCheck);
       cmp.UserSelect(C::kModeList, 3);
       cmp.UserSelect(C::kNegativeInputList, 7);
     }},
    {"BandGapOnM8", "M8", "1.0000",
     [](Page& adc, Page& cmp) {
       adc.UserSelect(A::kReferenceList, 1);
       adc.UserSelect(A::kChannelList, 14);
       adc.UserSelect(A::kPrescalerList, 3);
       adc.UserClick(A::kStartCheck);
       cmp.UserClick(C::kDisableCheck);
     }},
    {"RecordBeyondTheLists", "M32", "16.0000",
     [](Page& adc, Page& cmp) {
       // A record can hold numbers that user actions would not give, such as channel 40 or a left
       // adjustment of 3. ApplySettingsRecord puts them in directly, and whatever the pages make
       // of them must come out the same after a save and a load.
       AdcSettings s;
       s.channel = 40;
       s.trigger = 9;
       s.prescaler = 7;
       s.reference = 1;
       s.leftAdjust = 3;
       s.voltage = 4.096;
       adc.ApplySettingsRecord(s.Pack());
       cmp.ApplySettingsRecord(ComparatorSettings{0, 0, 1, 1, 6, 12}.Pack());
     }},
};

class AdcSettingsFile : public testing::TestWithParam<Configuration> {};

TEST_P(AdcSettingsFile, SavedByTheCliLoadsBackTheSame) {
  const Configuration& c = GetParam();
  Workbench saved;
  saved.PickCrystal(c.crystal);
  // The device goes before apply, whose list indexes are chosen for it: BandGapOnM8 picks channel
  // 14, the band gap on that device.
  saved.PickDevice(c.device);
  for (const char* title : {"PORT", "ADC", "模拟比较器"}) saved.Use(title);
  Page& adc = saved.dialog.page(PageId::kAdc);
  Page& cmp = saved.dialog.page(PageId::kComparator);
  c.apply(adc, cmp);
  std::string source = saved.Generate();
  TempDir dir;
  ASSERT_TRUE(SaveSettings(saved.dialog, dir / "window.avr"));

  std::string file = (dir / "cli.avr").string();
  CliRun save = RunCli({"save", file, "--from", (dir / "window.avr").string()});
  ASSERT_EQ(save.status, 0) << save.err;
  // Compared byte for byte, so a changed key order or number format fails as well as a changed
  // value.
  EXPECT_EQ(ReadBytes(file), ReadBytes(dir / "window.avr"));

  CliRun showAdc = RunCli({"show", file, "--page", "ADC"});
  EXPECT_EQ(showAdc.status, 0) << showAdc.err;
  // The live page is rendered only now, after SaveSettings, because a save rewrites typed numbers
  // the way a load shows them.
  EXPECT_EQ(showAdc.out, Shown("ADC", adc));
  CliRun showCmp = RunCli({"show", file, "--page", "模拟比较器"});
  EXPECT_EQ(showCmp.out, Shown("模拟比较器", cmp));
  CliRun generate = RunCli({"generate", file});
  EXPECT_EQ(generate.status, 0) << generate.err;
  EXPECT_EQ(generate.out, source);
  EXPECT_EQ(generate.err, "");
}

INSTANTIATE_TEST_SUITE_P(Configurations, AdcSettingsFile, testing::ValuesIn(kConfigurations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdcCli, TicksBothPagesByTitle) {
  CliRun run = RunCli({"generate", "--use", "PORT,ADC,模拟比较器", "--dialect", "icc"});
  EXPECT_EQ(run.status, 0) << run.err;
  // One string holds all three calls, so they must be adjacent, in this order and with CRLF line
  // ends.
  EXPECT_NE(run.out.find(" port_init();\r\n adc_init();\r\n comparator_init();\r\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace megainit::test
