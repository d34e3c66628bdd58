// Builds the window model as megainit-cli does for each command: a new MainDialog,
// started, then a settings file loaded and its source generated. The pages a file does
// not use should cost next to nothing. The ...ForGenerate cases are the generate
// command's window, whose pages build no label texts; the others show their labels, as
// the window and the show command do. bench/cli_start_ratio.py times the whole process.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "core/Prompter.h"

namespace megainit {
namespace {

void BM_WindowModelStart(benchmark::State& state) {
  SilentPrompter prompter;
  for (auto _ : state) {
    MainDialog dialog(prompter);
    dialog.SetConfigDirectory("/nonexistent");
    dialog.Initialize();
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_WindowModelStart);

void GenerateFromNewWindow(benchmark::State& state, const char* file, bool labelsRead = true) {
  SilentPrompter prompter;
  for (auto _ : state) {
    MainDialog dialog(prompter);
    dialog.SetPageLabelsRead(labelsRead);
    dialog.SetConfigDirectory("/nonexistent");
    dialog.Initialize();
    if (!LoadSettingsFromDialog(dialog, file).Complete()) {
      state.SkipWithError("the fixture did not load");
      return;
    }
    dialog.GenerateSource();
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}

void BM_GenerateFromNewWindowPortExtInt(benchmark::State& state) {
  GenerateFromNewWindow(state, MEGAINIT_TEST_DATA "/settings/port-extint-m16.avr");
}
void BM_GenerateFromNewWindowEveryPage(benchmark::State& state) {
  GenerateFromNewWindow(state, MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");
}
void BM_GenerateFromNewWindowPortExtIntForGenerate(benchmark::State& state) {
  GenerateFromNewWindow(state, MEGAINIT_TEST_DATA "/settings/port-extint-m16.avr", false);
}
void BM_GenerateFromNewWindowEveryPageForGenerate(benchmark::State& state) {
  GenerateFromNewWindow(state, MEGAINIT_TEST_DATA "/settings/every-page-m32.avr", false);
}
BENCHMARK(BM_GenerateFromNewWindowPortExtInt);
BENCHMARK(BM_GenerateFromNewWindowEveryPage);
BENCHMARK(BM_GenerateFromNewWindowPortExtIntForGenerate);
BENCHMARK(BM_GenerateFromNewWindowEveryPageForGenerate);

}  // namespace
}  // namespace megainit
