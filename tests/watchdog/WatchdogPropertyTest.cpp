// Whatever the user clicks and whatever record is loaded, the watchdog page shows what
// its code does: the enable statement and list state with watchdog_init and its call
// line, the prescaler statement with WDTCR, each box with its function.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "core/Format.h"
#include "peripherals/watchdog/WatchdogPage.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

using P = WatchdogPage;

bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Takes the state from the page's own boxes and demands matching code, so it needs no separate
// model of what clicks and loads do. The trail lists the steps so far and is printed with any
// failure.
void ExpectPageAgreesWithCode(WatchdogPage& page, const std::string& trail) {
  SCOPED_TRACE(trail);
  // M8 is used because its enable sequence adds the 0x18 line checked below.
  std::string code = page.GenerateCode(DeviceOf("M8")).text;
  bool enabled = page.IsChecked(P::kEnableCheck);
  EXPECT_EQ(page.WantsCallLine(), enabled);
  EXPECT_EQ(Has(code, "void watchdog_init(void)"), enabled);
  // 0x18 cannot be mistaken for the final value, which runs only from 0x08 to 0x0F.
  EXPECT_EQ(Has(code, " WDTCR = 0x18;"), enabled);
  EXPECT_EQ(page.Text(P::kEnableStatement), enabled ? "WDTCR|=BIT(WDE);" : "WDTCR&=~BIT(WDE);");
  EXPECT_EQ(page.IsEnabled(P::kPrescalerList), enabled);
  int index = page.Selection(P::kPrescalerList);
  // Three forms: empty for no selection (-1), the bare mask for item 0, and otherwise the mask
  // with the item, so 5 gives 0x05.
  EXPECT_EQ(page.Text(P::kPrescalerStatement), index < 0 ? ""
                                               : index == 0
                                                   ? "WDTCR=(WDTCR & 0xf8);"
                                                   : Format("WDTCR=(WDTCR & 0xf8)|0x%02X;", index));
  if (enabled) {
    EXPECT_TRUE(Has(code, Format(" WDTCR = 0x%02X;//使能看门狗", 0x08 + (index < 0 ? 0 : index))));
  }
  EXPECT_EQ(Has(code, "eeprom_ready_isr"), page.IsChecked(P::kReadyIsrCheck));
  // The parenthesis right after the name keeps e2prom_reads from matching; the write check below
  // relies on the same thing.
  EXPECT_EQ(Has(code, "uchar e2prom_read(uint addr)"), page.IsChecked(P::kReadCheck));
  EXPECT_EQ(Has(code, "void e2prom_write(uint addr,uchar wData)"), page.IsChecked(P::kWriteCheck));
  EXPECT_EQ(Has(code, "void e2prom_reads("), page.IsChecked(P::kReadsCheck));
  EXPECT_EQ(Has(code, "void e2prom_writes("), page.IsChecked(P::kWritesCheck));
  // What a multi-byte function calls is there and cannot be unticked.
  EXPECT_EQ(page.IsEnabled(P::kReadCheck), !page.IsChecked(P::kReadsCheck));
  EXPECT_EQ(page.IsEnabled(P::kWriteCheck), !page.IsChecked(P::kWritesCheck));
}

class WatchdogProperty : public testing::TestWithParam<unsigned> {};

TEST_P(WatchdogProperty, PageAgreesWithItsCode) {
  // A fixed seed per instance makes a failing run repeatable with the same library.
  std::mt19937 random(GetParam());
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  test::RecordingPrompter prompter;
  WatchdogPage page{prompter};
  page.Create();
  std::ostringstream trail;
  const int boxes[] = {P::kEnableCheck, P::kReadyIsrCheck, P::kReadCheck,
                       P::kWriteCheck,  P::kReadsCheck,    P::kWritesCheck};
  for (int step = 0; step < 300; ++step) {
    // Two of the four values lead to a click, so about half the steps are clicks and a quarter
    // each are selections and loads.
    switch (pick(0, 3)) {
      case 0:
      case 1: {
        int id = boxes[pick(0, 5)];
        // The click may land on a locked box; it is logged all the same, and the page must stay
        // consistent.
        page.UserClick(id);
        trail << "click " << id << "; ";
        break;
      }
      case 2: {
        int index = pick(-1, 7);
        page.UserSelect(P::kPrescalerList, index);
        trail << "prescaler " << index << "; ";
        break;
      }
      default: {
        // The ranges go past valid values on purpose: flags such as -1, 2 or 3 and prescalers from
        // -2 to 9. Braces evaluate the picks left to right, so a seed always builds the same
        // record.
        WatchdogSettings s{pick(-1, 2), pick(-2, 9), pick(0, 2), pick(0, 2),
                           pick(-1, 1), pick(0, 1),  pick(0, 3)};
        page.SetSettings(s);
        trail << "load {" << s.enable << "," << s.prescaler << "," << s.read << "," << s.write
              << "," << s.reads << "," << s.writes << "," << s.readyIsr << "}; ";
      }
    }
    ExpectPageAgreesWithCode(page, trail.str());
    // Stops at the first bad step, so the printed trail ends with the action that broke the
    // agreement. HasFailure also sees the non-fatal failures raised inside the helper.
    if (HasFailure()) return;
  }
  // No step, not even loading an out-of-range record, may raise a prompt.
  EXPECT_TRUE(prompter.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Streams, WatchdogProperty, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace megainit
