// Times source generation and page recalculation; both must stay in microseconds.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"

namespace megainit {
namespace {

void GeneratePortOnly(benchmark::State& state, int compilerIndex) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  dialog.function().UserClick(RowOf(PageId::kPort).checkId);
  dialog.Select(MainDialog::kCompilerList, compilerIndex);
  for (auto _ : state) {
    dialog.GenerateSource();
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

}  // namespace
}  // namespace megainit
