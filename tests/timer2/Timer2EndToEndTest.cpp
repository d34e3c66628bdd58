// The Timer2 page inside the main window, and its fragments compiled by avr-gcc.
#include <gtest/gtest.h>

#include <string>

#include "app/SettingsFile.h"
#include "peripherals/port/PortSettings.h"
#include "peripherals/timer2/Timer2Page.h"
#include "settings/ProfileRecord.h"
#include "support/AvrCompile.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit {
namespace {

using P = Timer2Page;
// Control ids on the function dialog, where a peripheral is switched on before its init function
// appears in the program.
constexpr int kTimer2Check = 1041;
constexpr int kPortCheck = 1030;

class Timer2EndToEnd : public testing::Test {
 protected:
  // The bench is declared last in the class but is already built when this body runs. Each box is
  // clicked once, because a second click would clear it again.
  Timer2EndToEnd() {
    bench.dialog.function().UserClick(kTimer2Check);
    bench.dialog.function().UserClick(kPortCheck);
  }
  Page& page() { return bench.dialog.page(PageId::kTimer2); }
  bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
  }

  test::Workbench bench;
};

TEST_F(Timer2EndToEnd, FreshPageAtEightMegahertz) {
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_TRUE(
      Has(text,
          "//定时器T2初始化\r\nvoid timer2_init(void)\r\n{\r\n TCCR2  = 0x00;//停止定时器\r\n"
          " ASSR   = 0x00;//异步时钟模式\r\n TCNT2  = 0x00;//初始值\r\n OCR2   = 0xFF;//匹配值\r\n"
          " TIMSK |= 0x00;//中断允许\r\n TCCR2  = 0x00;//启动定时器\r\n}\r\n\r\n\r\n"))
      << text;
  // PORT is set up before Timer2 in the generated start-up code, although the fixture clicked
  // Timer2 first.
  EXPECT_TRUE(Has(text, " port_init();\r\n timer2_init();\r\n"));
}

// The main window's crystal reaches the page while AS2 is clear; the vectors follow the
// device.
TEST_F(Timer2EndToEnd, CrystalAndVectorsPerDevice) {
  bench.PickCrystal("16.0000");
  // Source 3 divides by 32, so 16 MHz gives the 2 us count. The start value is 256 - 50 = 206 =
  // 0xCE, and the GCC handler below must reload the same number.
  page().UserSelect(P::kClockList, 3);
  page().UserType(P::kTimeEdit, "100");
  EXPECT_EQ(page().Text(P::kTcntEdit), " 0xCE");  // 50 counts of 2 us
  page().UserClick(P::kOverflowCheck);
  page().UserClick(P::kCompareCheck);
  bench.PickDevice("M8");
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_TRUE(Has(text, "timer2_comp_isr:4\r\n")) << text;
  EXPECT_TRUE(Has(text, "timer2_ovf_isr:5\r\n"));
  bench.PickDialect("GCC");
  text = bench.Generate();
  EXPECT_TRUE(Has(text, "SIGNAL(SIG_OUTPUT_COMPARE2)\r\n{")) << text;
  EXPECT_TRUE(Has(text, "SIGNAL(SIG_OVERFLOW2)\r\n{\r\n\tTCNT2 = 0xCE;"));
  // 0x80 for the compare interrupt plus 0x40 for the overflow interrupt.
  EXPECT_TRUE(Has(text, "\tTIMSK |= 0xC0;"));

  // With AS2 the crystal list no longer matters.
  page().UserClick(P::kAsyncCheck);
  // The unit goes first because changing it converts the number in the edit: 32.768 typed under
  // MHz would turn into 32768 KHz.
  page().UserSelect(P::kToscUnitList, 1);
  page().UserType(P::kToscEdit, "32.768");
  std::string before = page().Text(P::kInfoBox);
  bench.PickCrystal("4.0000");
  EXPECT_EQ(page().Text(P::kInfoBox), before);
  // Clearing AS2 must pick up the crystal chosen in the meantime: 4 MHz / 32 = 125 kHz, 8 us a
  // count, and 256 counts make 2048 us.
  page().UserClick(P::kAsyncCheck);
  EXPECT_EQ(page().Text(P::kInfoBox),
            "125.000 kHz,最小定时频率488.281 Hz\r\r最大定时间隔为2048.000 us,单步间隔8.000 us");
}

// Loading shows the record's state first; the time edit's handler then runs while the
// loaded TCNT2 (0x75) and the fresh page's clock source 0 still hold, so OCR2 follows
// TCNT2 - 1, and only after it the TOSC1 edit's handler stops the count (source 0).
// The later steps find 532 counts of the 32768 Hz clock for 520 ms: n = 255, TCNT2 = 0,
// so OCR2 keeps 0x74.
TEST(Timer2SettingsFile, LoadedRecordRunsTheEditHandlersOneAfterTheOther) {
  Timer2Settings s;
  s.mode = 0;
  s.clockSource = 3;
  s.tcnt = 0x75;
  // Differs from the 0x74 expected below, so the test can tell a recomputed OCR2 from the saved
  // one.
  s.ocr = 0x26;
  s.compareInt = 1;
  s.async = 1;
  s.unit = 1;
  s.timeValue = 520;
  // In MHz, as toscUnit 2 says, which makes 32768 Hz. Divided by 32 that is 1024 counts a second,
  // and 520 ms come to 532.48 counts.
  s.toscFrequency = 0.032768;
  s.toscUnit = 2;
  s.overflowInt = 0;
  s.forceCompare = 0;
  s.outputAction = 0;
  s.sliderPosition = 0;
  test::TempDir dir;
  test::WriteBytes(
      dir / "t2.avr",
      "[param]\r\nxtal=14.7456\r\ndevice=M16\r\nmake=" +
          EncodeRecord(test::MakeRecord({MakeSettings::kPort, MakeSettings::kTimer2})) +
          "\r\nport=" + EncodeRecord(PortSettings{}.Pack()) + "\r\nt2=" + EncodeRecord(s.Pack()) +
          "\r\n");
  test::Workbench bench;
  LoadReport report = LoadSettings(bench.dialog, dir / "t2.avr");
  // Stops here on an incomplete load, since the checks below would then describe a page that never
  // got the record.
  ASSERT_TRUE(report.Complete()) << testing::PrintToString(report.warnings);
  bench.PickDialect("ICC");
  std::string text = bench.Generate();
  EXPECT_NE(text.find(" ASSR   = 0x08;//异步时钟模式\r\n TCNT2  = 0x00;//初始值\r\n"
                      " OCR2   = 0x74;//匹配值\r\n"),
            std::string::npos)
      << text;
  Page& page = bench.dialog.page(PageId::kTimer2);
  EXPECT_EQ(page.Text(P::kOcrEdit), " 0x74");
  // The counter holds at most 256 counts, 250 ms at 1024 Hz. The error is measured against the
  // time produced: (520 - 250) / 250 = 108%.
  EXPECT_EQ(page.Text(P::kResultLine), "产生的最接近时间为250.000 ms,误差108.000%");
  EXPECT_TRUE(bench.prompter.entries.empty());
}

struct Target {
  const char* device;
  const char* dialect;
  int mode;
};

class Timer2Compiles : public testing::TestWithParam<Target> {};

// The mode is selected before the output action, whose meaning depends on it: CTC (mode 2) takes
// action 1, toggle, and the PWM modes take action 3.
TEST_P(Timer2Compiles, WithStubsAndAsynchronousClock) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  const Target& t = GetParam();
  test::Workbench bench;
  bench.PickDevice(t.device);
  bench.PickDialect(t.dialect);
  bench.Use("PORT");
  bench.Use("Timer2");
  Page& page = bench.dialog.page(PageId::kTimer2);
  page.UserSelect(P::kModeList, t.mode);
  page.UserSelect(P::kClockList, 7);
  page.UserSelect(P::kOutputList, t.mode == 2 ? 1 : 3);
  if (page.IsEnabled(P::kForceCheck)) page.UserClick(P::kForceCheck);
  page.UserClick(P::kOverflowCheck);
  page.UserClick(P::kCompareCheck);
  page.UserClick(P::kAsyncCheck);
  std::string source = bench.Generate();
  // Both asserts come before compiling, because a source lacking the handler or the asynchronous
  // clock could compile too and prove nothing. The searched pieces omit the indentation, a tab for
  // GCC and a space for ICC.
  ASSERT_NE(source.find("timer2_comp_isr"), std::string::npos) << source;
  ASSERT_NE(source.find("ASSR   = 0x08;"), std::string::npos) << source;
  test::Dialect dialect =
      std::string(t.dialect) == "GCC" ? test::Dialect::kGcc : test::Dialect::kIcc;
  test::AvrCompileResult result = test::CompileWithAvrGcc(source, t.device, dialect);
  EXPECT_TRUE(result.ok) << result.command << "\n" << result.output << "\n" << source;
}

// Each device appears with both dialects, and modes 1, 2 and 3 all occur, without running every
// combination.
INSTANTIATE_TEST_SUITE_P(AllTargets, Timer2Compiles,
                         testing::Values(Target{"M8", "GCC", 2}, Target{"M8", "ICC", 3},
                                         Target{"M16", "GCC", 1}, Target{"M16", "ICC", 2},
                                         Target{"M32", "GCC", 3}, Target{"M32", "ICC", 2}),
                         [](const auto& info) {
                           // Test names must be unique and may hold only letters, digits and
                           // underscores; the first target becomes M8GCCMode2.
                           return std::string(info.param.device) + info.param.dialect + "Mode" +
                                  std::to_string(info.param.mode);
                         });

// Both 8-bit timers in one source: each keeps the other's TIMSK bits.
TEST(Timer0AndTimer2, CompileTogetherOnEveryDevice) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  for (const char* device : {"M8", "M16", "M32"}) {
    for (const char* dialect : {"GCC", "ICC"}) {
      // A new bench for each pair, so the clicks below start from cleared boxes instead of undoing
      // those of the previous round.
      test::Workbench bench;
      bench.PickDevice(device);
      bench.PickDialect(dialect);
      bench.Use("PORT");
      bench.Use("Timer0");
      bench.Use("Timer2");
      Page& t0 = bench.dialog.page(PageId::kTimer0);
      Page& t2 = bench.dialog.page(PageId::kTimer2);
      // The id comes from Timer2Page, so this relies on the overflow box having the same id on
      // both pages.
      t0.UserClick(P::kOverflowCheck);
      t2.UserClick(P::kOverflowCheck);
      std::string source = bench.Generate();
      // The two timers share TIMSK, hence |= in both init functions: 0x01 and 0x40 add up to 0x41,
      // while a plain assignment in the later one would switch off the earlier interrupt.
      EXPECT_NE(source.find("TIMSK |= 0x01;"), std::string::npos) << source;
      EXPECT_NE(source.find("TIMSK |= 0x40;"), std::string::npos) << source;
      test::AvrCompileResult result = test::CompileWithAvrGcc(
          source, device,
          std::string(dialect) == "GCC" ? test::Dialect::kGcc : test::Dialect::kIcc);
      EXPECT_TRUE(result.ok) << device << dialect << "\n" << result.output;
    }
  }
}

}  // namespace
}  // namespace megainit
