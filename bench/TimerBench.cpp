// Times one recalculation of the Timer0 page (a clock change, as the user picks it) and
// a source generation with both 8-bit timers in use.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Page.h"

namespace megainit {
namespace {

// Normal mode with a search: every pick rebuilds the figures and finds the nearest count.
void BM_Timer0ClockChange(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kTimer0);
  page.UserSelect(Timer0Page::kUnitList, 1);
  page.UserType(Timer0Page::kTimeEdit, "1");
  int clock = 3;
  for (auto _ : state) {
    clock = clock == 3 ? 4 : 3;
    page.UserSelect(Timer0Page::kClockList, clock);
    benchmark::DoNotOptimize(page.Text(Timer0Page::kResultLine).data());
  }
}
BENCHMARK(BM_Timer0ClockChange);

void BM_GenerateSourceTimers(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  for (int check : {1029, 1041, 1030, 1009}) dialog.function().UserClick(check);
  Page& t0 = dialog.page(PageId::kTimer0);
  t0.UserSelect(Timer0Page::kClockList, 3);
  t0.UserClick(Timer0Page::kOverflowCheck);
  Page& t2 = dialog.page(PageId::kTimer2);
  t2.UserSelect(Timer2Page::kModeList, 2);
  t2.UserSelect(Timer2Page::kClockList, 3);
  t2.UserClick(Timer2Page::kCompareCheck);
  for (auto _ : state) {
    dialog.GenerateSource();
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}
BENCHMARK(BM_GenerateSourceTimers);

}  // namespace
}  // namespace megainit
