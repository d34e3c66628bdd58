// After any sequence of clicks, picks and loaded records, comparator_init writes what the
// comparator page shows.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Format.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "support/SourceReading.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using P = ComparatorPage;

// The expected values are worked out from the controls themselves, not from the settings record,
// so a fault in packing or loading a record can't hide by appearing on both sides.
void ExpectCodeMatchesPage(Workbench& bench, const std::string& context) {
  Page& page = bench.dialog.page(PageId::kComparator);
  std::string text = bench.Generate();
  SCOPED_TRACE(context);
  // A list without a selection stands for its first item.
  int mode = page.Selection(P::kModeList) < 0 ? 0 : page.Selection(P::kModeList);
  std::string input = page.SelectedText(P::kNegativeInputList);
  // The mode fills bits 0 and 1, so it must stay within 0 to 3 or it would run into the 0x04 box.
  // Mode 2 with the interrupt box ticked gives 0x08 | 0x02 = 0x0A.
  unsigned acsr = static_cast<unsigned>(mode) | (page.IsChecked(P::kDisableCheck) ? 0x80u : 0u) |
                  (page.IsChecked(P::kBandGapCheck) ? 0x40u : 0u) |
                  (page.IsChecked(P::kInterruptCheck) ? 0x08u : 0u) |
                  (page.IsChecked(P::kInputCaptureCheck) ? 0x04u : 0u);
  // The two blanks before the equals sign matter: they pass over the earlier line that clears ACIE
  // with &=.
  EXPECT_EQ(HexAfter(text, " ACSR  = 0x"), acsr);
  EXPECT_EQ(text.find("ana_comp_isr") != std::string::npos, page.IsChecked(P::kInterruptCheck));
  bool adcInput = input.starts_with("ADC");
  EXPECT_EQ(text.find(" SFIOR |= BIT(ACME);") != std::string::npos, adcInput) << input;
  if (adcInput) {
    // The channel is the number behind the three letters, so ADC7 gives 7. The mask 0xf8 clears
    // just the low three bits, which hold 0 to 7.
    EXPECT_EQ(HexAfter(text, " ADMUX  = (ADMUX & 0xf8)|0x"),
              static_cast<unsigned>(std::stoi(input.substr(3))))
        << input;
  }
}

TEST(ComparatorPropertyTest, CodeWritesWhatThePageShows) {
  const int checks[] = {P::kDisableCheck, P::kBandGapCheck, P::kInterruptCheck,
                        P::kInputCaptureCheck};
  for (unsigned stream = 1; stream <= 4; ++stream) {
    Workbench bench;
    bench.Use("PORT");
    bench.Use("模拟比较器");
    bench.PickDialect("ICC");
    Page& page = bench.dialog.page(PageId::kComparator);
    // Seeding with the stream number makes a failure repeatable from its message.
    std::mt19937 random(stream);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // A third of the values are any 32-bit number, a third lie just around the list, and a third
    // are valid indices. For two items the middle kind runs from -2 to 3.
    auto field = [&](int items) {
      int kind = below(3);
      return kind == 0   ? static_cast<std::int32_t>(random())
             : kind == 1 ? below(items + 4) - 2
                         : below(items);
    };
    for (int step = 0; step < 100; ++step) {
      std::string action;
      switch (below(4)) {
        case 0: {
          int id = checks[below(4)];
          action = "click " + std::to_string(id);
          page.UserClick(id);
          break;
        }
        case 1:
          action = "mode";
          page.UserSelect(P::kModeList, below(4));
          break;
        case 2:
          action = "input";
          page.UserSelect(P::kNegativeInputList, below(9));
          break;
        default: {
          // Braces evaluate their items from left to right, so the random sequence fills the
          // fields in a fixed order.
          ComparatorSettings s{field(2), field(2), field(2), field(2), field(4), field(9)};
          action = "record";
          page.ApplySettingsRecord(s.Pack());
          break;
        }
      }
      ExpectCodeMatchesPage(bench, Format("stream %u step %d: %s", stream, step, action.c_str()));
      // The page keeps its state from step to step, so later steps would likely repeat the first
      // failure and bury it.
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace megainit::test
