// The configuration check as the window runs it after every user action: every page in
// use (the committed every-page file), one action, then the whole check with the pins.
// The window's budget for it is 50 µs.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "check/ConfigCheck.h"
#include "core/Prompter.h"
#include "peripherals/port/PortPage.h"

namespace megainit {
namespace {

struct EveryPage {
  SilentPrompter prompter;
  MainDialog dialog{prompter};
  bool loaded = false;
  EveryPage() {
    dialog.SetConfigDirectory("/nonexistent");
    dialog.Initialize();
    loaded = LoadSettingsFromDialog(dialog, MEGAINIT_TEST_DATA "/settings/every-page-m32.avr")
                 .Complete();
  }
};

// A PORT direction box clicked, then the check: what follows most clicks.
void BM_CheckAfterPortClick(benchmark::State& state) {
  EveryPage w;
  if (!w.loaded) return state.SkipWithError("the fixture did not load");
  const int box = PortPage::RowStart(PortSettings::kDdrB) + 4;
  for (auto _ : state) {
    w.dialog.page(PageId::kPort).UserClick(box);
    CheckReport report = CheckWithPins(w.dialog);
    benchmark::DoNotOptimize(report.findings.data());
  }
}
BENCHMARK(BM_CheckAfterPortClick)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The check alone, nothing changed since the last one.
void BM_CheckEveryPage(benchmark::State& state) {
  EveryPage w;
  if (!w.loaded) return state.SkipWithError("the fixture did not load");
  for (auto _ : state) {
    CheckReport report = CheckWithPins(w.dialog);
    benchmark::DoNotOptimize(report.findings.data());
  }
}
BENCHMARK(BM_CheckEveryPage)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
}  // namespace megainit
