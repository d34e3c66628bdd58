// Times one recalculation of the Timer1 page (a clock change as the user picks it: the
// mode description, the search, the registers and the duty texts) and the mode
// descriptions alone.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "peripherals/timer1/ModeDescription.h"
#include "peripherals/timer1/Timer1Page.h"

namespace megainit {
namespace {

void BM_Timer1ClockChange(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kTimer1);
  page.UserSelect(Timer1Page::kModeList, static_cast<int>(state.range(0)));
  page.UserSelect(Timer1Page::kUnitList, 3);
  page.UserType(Timer1Page::kTimeEdit, "50");
  page.UserSelect(Timer1Page::kOutputAList, 2);
  int clock = 3;
  for (auto _ : state) {
    clock = clock == 3 ? 4 : 3;
    page.UserSelect(Timer1Page::kClockList, clock);
    benchmark::DoNotOptimize(page.Text(Timer1Page::kDutyBox).data());
  }
}
// Normal mode, fast PWM with TOP 0xFF, CTC with TOP in ICR1, fast PWM with TOP in ICR1.
BENCHMARK(BM_Timer1ClockChange)->Arg(0)->Arg(5)->Arg(12)->Arg(14);

void BM_Timer1DescribeMode(benchmark::State& state) {
  timer1::Clock clock(7372800, 64);
  int mode = 0;
  for (auto _ : state) {
    std::string text = timer1::DescribeMode(clock, mode);
    benchmark::DoNotOptimize(text.data());
    mode = (mode + 1) % timer1::kModeCount;
  }
}
BENCHMARK(BM_Timer1DescribeMode);

}  // namespace
}  // namespace megainit
