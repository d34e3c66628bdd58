// Times the ADC page's recalculations (a prescaler pick with its clock message, a crystal
// change, a reference pick that reads the page) and a source generation with the ADC and
// comparator pages in use.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorPage.h"

namespace megainit {
namespace {

// Runs step(page, n) for n = 0, 1, 2, ... on the ADC page of a started window and keeps
// the text of the control the step changes.
template <class Step>
void TimeAdcStep(benchmark::State& state, int shownId, Step step) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kAdc);
  int n = 0;
  for (auto _ : state) {
    step(page, n++);
    benchmark::DoNotOptimize(page.Text(shownId).data());
  }
}

void BM_AdcPrescalerChange(benchmark::State& state) {
  TimeAdcStep(state, AdcPage::kClockLabel,
              [](Page& page, int n) { page.UserSelect(AdcPage::kPrescalerList, n % 7); });
}
BENCHMARK(BM_AdcPrescalerChange);

void BM_AdcCrystalChange(benchmark::State& state) {
  TimeAdcStep(state, AdcPage::kClockLabel,
              [](Page& page, int n) { page.OnCrystalChanged(n % 2 == 0 ? 14.7456 : 8.0); });
}
BENCHMARK(BM_AdcCrystalChange);

void BM_AdcReferenceChange(benchmark::State& state) {
  TimeAdcStep(state, AdcPage::kVoltageEdit,
              [](Page& page, int n) { page.UserSelect(AdcPage::kReferenceList, n % 3); });
}
BENCHMARK(BM_AdcReferenceChange);

void BM_GenerateSourceAdcComparator(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  for (const char* title : {"PORT", "ADC", "模拟比较器"}) {
    dialog.function().UserClick(FunctionPage::CheckIdOfTitle(title));
  }
  Page& adc = dialog.page(PageId::kAdc);
  adc.UserSelect(AdcPage::kChannelList, 9);
  adc.UserClick(AdcPage::kInterruptCheck);
  Page& comparator = dialog.page(PageId::kComparator);
  comparator.UserClick(ComparatorPage::kInterruptCheck);
  comparator.UserSelect(ComparatorPage::kNegativeInputList, 3);
  for (auto _ : state) {
    dialog.GenerateSource();
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}
BENCHMARK(BM_GenerateSourceAdcComparator);

}  // namespace
}  // namespace megainit
