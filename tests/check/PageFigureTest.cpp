// The figures the check judges come from the pages' own functions of their records;
// these tests hold them against what the pages show, for configurations made by random
// user actions on every device with every crystal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/PageTable.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer8/Timer8Page.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "support/UserActions.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// The error a text shows after "误差" or "误差为" and before "%", read as the user reads
// it; none without one.
std::optional<double> ShownError(const std::string& text) {
  std::size_t at = text.find("误差");
  if (at == std::string::npos) return std::nullopt;
  at += std::string("误差").size();
  if (text.compare(at, std::string("为").size(), "为") == 0) at += std::string("为").size();
  const char* begin = text.c_str() + at;
  char* end = nullptr;
  double percent = std::strtod(begin, &end);
  if (end == begin || *end != '%') return std::nullopt;
  return percent;
}

// The text that shows a page's error figure.
int ResultText(PageId id) {
  switch (id) {
    case PageId::kTwi:
      return TwiPage::kResultLabel;
    case PageId::kUsart:
      return UsartPage::kBaudMessage;
    case PageId::kTimer1:
      return Timer1Page::kResultLine;
    default:
      return Timer8Page::kResultLine;
  }
}

// After each action the page's typing counts as done (as saving does), so the page shows
// the configuration its record holds: while a number is half typed ("12.") the line
// waits for the next key, and what it shows then depends on which handlers ran since,
// which no record holds.
TEST(PageFigureTest, EachFigureIsTheNumberItsTextShows) {
  Rng rng(19);
  std::size_t shown = 0;
  for (const PageRow& row : kPageTable) {
    if (row.figures == nullptr) continue;
    SCOPED_TRACE(row.title);
    for (int run = 0; run < 12 && !testing::Test::HasFailure(); ++run) {
      Workbench bench;
      bench.Use(row.title);
      Page& page = bench.dialog.page(row.id);
      for (int step = 0; step < 80 && !testing::Test::HasFailure(); ++step) {
        if (rng() % 10 == 0) {
          auto crystals = bench.dialog.Get(MainDialog::kCrystalList).items.size();
          bench.dialog.UserSelect(MainDialog::kCrystalList, static_cast<int>(rng() % crystals));
        } else if (rng() % 20 == 0) {
          bench.dialog.UserSelect(MainDialog::kDeviceList, static_cast<int>(rng() % 3));
        } else {
          RandomUserAction(page, rng, nullptr, /*keyByKey=*/true);
        }
        page.CommitTyping();
        std::vector<PageFigure> figures;
        for (const PageFigure& f : row.figures(page.SettingsRecord(), bench.dialog.CrystalMhz(),
                                               bench.dialog.CurrentDevice())) {
          if (f.kind != FigureKind::kTwbr) figures.push_back(f);
        }
        ASSERT_LE(figures.size(), 1u);
        SCOPED_TRACE(testing::Message() << "run " << run << " step " << step);
        int control = ResultText(row.id);
        if (!figures.empty()) {
          EXPECT_EQ(figures[0].control, control);
        }
        std::optional<double> error = ShownError(page.Text(control));
        if (figures.empty()) {
          EXPECT_FALSE(error) << page.Text(control);
        } else {
          ASSERT_TRUE(error) << page.Text(control);
          EXPECT_EQ(figures[0].value, *error) << page.Text(control);
          ++shown;
        }
      }
    }
  }
  EXPECT_GT(shown, 500u);  // the walk reached figures, not only pages without one
}

}  // namespace
}  // namespace megainit::test
