// Times the TWI page's recalculations (a prescaler pick: range line and bit-rate search;
// a typed rate: the search alone), a click on the watchdog page, and a source
// generation with both pages in use and every piece of their fragments.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "peripherals/twi/TwiCode.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/watchdog/WatchdogPage.h"

namespace megainit {
namespace {

void BM_TwiPrescalerChange(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kTwi);
  page.UserType(TwiPage::kRateEdit, "100");
  int index = 0;
  for (auto _ : state) {
    index = index == 0 ? 2 : 0;
    page.UserSelect(TwiPage::kPrescalerList, index);
    benchmark::DoNotOptimize(page.Text(TwiPage::kResultLabel).data());
  }
}
BENCHMARK(BM_TwiPrescalerChange);

void BM_TwiRateTyped(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kTwi);
  bool fast = false;
  for (auto _ : state) {
    fast = !fast;
    page.UserType(TwiPage::kRateEdit, fast ? "400" : "100");
    benchmark::DoNotOptimize(page.Text(TwiPage::kResultLabel).data());
  }
}
BENCHMARK(BM_TwiRateTyped);

void BM_WatchdogMultiByteClick(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kWatchdog);
  for (auto _ : state) {
    page.UserClick(WatchdogPage::kWritesCheck);
    benchmark::DoNotOptimize(page.IsEnabled(WatchdogPage::kWriteCheck));
  }
}
BENCHMARK(BM_WatchdogMultiByteClick);

void BM_GenerateSourceTwiWatchdog(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  for (int check : {1030, 1013, 1011}) dialog.function().UserClick(check);
  Page& twi = dialog.page(PageId::kTwi);
  twi.UserClick(TwiPage::kInterruptCheck);
  twi.UserType(TwiPage::kRateEdit, "100");
  Page& dog = dialog.page(PageId::kWatchdog);
  for (int id : {WatchdogPage::kEnableCheck, WatchdogPage::kReadyIsrCheck,
                 WatchdogPage::kReadsCheck, WatchdogPage::kWritesCheck}) {
    dog.UserClick(id);
  }
  dialog.Select(MainDialog::kCompilerList, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dialog.GenerateSource();
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}
// 0: GCC, 1: ICC (no translation).
BENCHMARK(BM_GenerateSourceTwiWatchdog)->Arg(0)->Arg(1);

// The generator alone: the interrupt family is the TWI page's longest fragment.
void BM_GenerateTwiCode(benchmark::State& state) {
  TwiSettings s;
  s.twie = 1;
  for (auto _ : state) {
    CodeFragment fragment = GenerateTwiCode(s);
    benchmark::DoNotOptimize(fragment.text.data());
  }
}
BENCHMARK(BM_GenerateTwiCode);

}  // namespace
}  // namespace megainit
