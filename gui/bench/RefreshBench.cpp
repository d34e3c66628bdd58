// Redrawing the window from the models, as after every user action: every page's
// widgets compared with their controls and rewritten where they differ.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <memory>

#include "check/ConfigCheck.h"
#include "gui/FindingsPanel.h"
#include "gui/InterfaceSetup.h"
#include "gui/MainWindow.h"
#include "gui/PinoutView.h"
#include "peripherals/port/PortPage.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "megainit_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  static bool setUp = [] {
    megainit::gui::SetUpInterface(app);
    return true;
  }();
  (void)setUp;
  return app;
}

// Ticks every function-select box that stands for a page.
void UseEveryPage(megainit::gui::MainWindow& window) {
  for (const megainit::PageRow& row : megainit::kPageTable) {
    if (row.checkId != 0 && !window.model().function().IsChecked(row.checkId)) {
      window.model().function().UserClick(row.checkId);
    }
  }
  window.RefreshAll();
}

// Every page in use, nothing changed since the last redraw: the cost of the compare.
void BM_RefreshUnchanged(benchmark::State& state) {
  App();
  QTemporaryDir config;
  megainit::gui::MainWindow window(config.path().toStdString());
  UseEveryPage(window);
  for (auto _ : state) window.RefreshAll();
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMicrosecond);

// A crystal change: every clock-dependent page recomputes and its figures are redrawn.
void BM_CrystalChangeAndRefresh(benchmark::State& state) {
  App();
  QTemporaryDir config;
  megainit::gui::MainWindow window(config.path().toStdString());
  UseEveryPage(window);
  int item = 0;
  for (auto _ : state) {
    window.model().UserSelect(megainit::MainDialog::kCrystalList, item);
    window.RefreshAll();
    item = (item + 1) % 19;
  }
}
BENCHMARK(BM_CrystalChangeAndRefresh)->Unit(benchmark::kMicrosecond);

// After an action that changes a pin and a finding (a PORT direction box: SCK becomes an
// output and back), the pinout and the findings list redrawn: both rebuilt from the
// check's report and the pinout painted at the pin page's size. The check itself is
// bench/CheckBench's; the budget for this is 1 ms. Argument 1: the list only, 2: the
// pinout only, 3: both.
void BM_PinoutAndFindingsRedraw(benchmark::State& state) {
  App();
  QTemporaryDir config;
  megainit::gui::MainWindow window(config.path().toStdString());
  window.OpenSettingsFile(MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");
  window.model().ShowPinout();
  window.RefreshAll();
  window.show();
  QApplication::processEvents();
  megainit::gui::PinoutView& pinout = window.pinoutView();
  QImage canvas(pinout.size(), QImage::Format_ARGB32_Premultiplied);
  const int box = megainit::PortPage::RowStart(megainit::PortSettings::kDdrB);
  for (auto _ : state) {
    state.PauseTiming();
    window.model().page(megainit::PageId::kPort).UserClick(box);
    const megainit::CheckReport report = megainit::CheckWithPins(window.model());
    state.ResumeTiming();
    if (state.range(0) & 1) window.findings().Show(report.findings);
    if (state.range(0) & 2) {
      pinout.Show(window.model().CurrentDevice(), report.pins, report.findings);
      pinout.render(&canvas);
    }
  }
}
BENCHMARK(BM_PinoutAndFindingsRedraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3);

}  // namespace
