// Times source generation and page recalculation; both must stay in microseconds.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "core/Prompter.h"

namespace megainit {
namespace {

// The window is built and the PORT box clicked once, outside the loop, so only the generation and
// the reading of its text are timed.
void GeneratePortOnly(benchmark::State& state, int compilerIndex) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  dialog.function().UserClick(RowOf(PageId::kPort).checkId);
  dialog.Select(MainDialog::kCompilerList, compilerIndex);
  for (auto _ : state) {
    dialog.GenerateSource();
    // Uses the generated text, so the compiler cannot discard the work as unused.
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}

void BM_GenerateSourcePortOnlyGcc(benchmark::State& state) {
  GeneratePortOnly(state, 0);
}
void BM_GenerateSourcePortOnlyIcc(benchmark::State& state) {
  GeneratePortOnly(state, 1);
}
BENCHMARK(BM_GenerateSourcePortOnlyGcc);
BENCHMARK(BM_GenerateSourcePortOnlyIcc);

// The whole file with every page in use and most interrupts on (the test fixture).
void GenerateEveryPage(benchmark::State& state, int compilerIndex) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  // The settings file holds no compiler choice, so that is picked separately below.
  LoadReport report = LoadSettings(dialog, MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");
  // Complete is also false when the load only gave warnings, so a partly applied fixture is never
  // timed as the full one. After SkipWithError the loop below runs no iterations, which is why no
  // return is needed here.
  if (!report.Complete()) state.SkipWithError("the fixture did not load");
  dialog.Select(MainDialog::kCompilerList, compilerIndex);
  for (auto _ : state) {
    dialog.GenerateSource();
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}

void BM_GenerateSourceEveryPageGcc(benchmark::State& state) {
  GenerateEveryPage(state, 0);
}
void BM_GenerateSourceEveryPageIcc(benchmark::State& state) {
  GenerateEveryPage(state, 1);
}
BENCHMARK(BM_GenerateSourceEveryPageGcc);
BENCHMARK(BM_GenerateSourceEveryPageIcc);

}  // namespace
}  // namespace megainit
