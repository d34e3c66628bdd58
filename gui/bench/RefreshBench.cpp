// Redrawing the window from the models, as after every user action: every page's
// widgets compared with their controls and rewritten where they differ.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <memory>

#include "gui/InterfaceSetup.h"
#include "gui/MainWindow.h"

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

}  // namespace
