// Times the ADC page's recalculations (a prescaler pick with its clock message, a crystal
// change, a reference pick that reads the page) and a source generation with the ADC and
// comparator pages in use.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "bench/SilentPrompter.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorPage.h"

namespace megainit {
namespace {

void BM_AdcPrescalerChange(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kAdc);
  int item = 0;
  for (auto _ : state) {
    item = (item + 1) % 7;
    page.UserSelect(AdcPage::kPrescalerList, item);
    benchmark::DoNotOptimize(page.Text(AdcPage::kClockLabel).data());
  }
}
BENCHMARK(BM_AdcPrescalerChange);

void BM_AdcCrystalChange(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kAdc);
  double mhz = 8.0;
  for (auto _ : state) {
    mhz = mhz == 8.0 ? 14.7456 : 8.0;
    page.OnCrystalChanged(mhz);
    benchmark::DoNotOptimize(page.Text(AdcPage::kClockLabel).data());
  }
}
BENCHMARK(BM_AdcCrystalChange);

void BM_AdcReferenceChange(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kAdc);
  int item = 0;
  for (auto _ : state) {
    item = (item + 1) % 3;
    page.UserSelect(AdcPage::kReferenceList, item);
    benchmark::DoNotOptimize(page.Text(AdcPage::kVoltageEdit).data());
  }
}
BENCHMARK(BM_AdcReferenceChange);

void BM_GenerateSourceAdcComparator(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  for (int check : {FunctionPage::kPortCheck, 1006, 1012}) dialog.function().UserClick(check);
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
