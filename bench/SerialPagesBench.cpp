// Times the recalculations of the SPI and USART pages (a baud rate typed, a crystal
// change, a prescaler pick) and a source generation with both pages and all their stubs.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit {
namespace {

// Runs step(dialog, n) for n = 0, 1, 2, ... in a started window and keeps the text of
// the control of that page that the step changes.
template <class Step>
void TimeStep(benchmark::State& state, PageId page, int shownId, Step step) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  int n = 0;
  for (auto _ : state) {
    step(dialog, n++);
    benchmark::DoNotOptimize(dialog.page(page).Text(shownId).data());
  }
}

// Each keystroke in the baud field runs the search and rebuilds the message.
void BM_UsartBaudTyped(benchmark::State& state) {
  TimeStep(state, PageId::kUsart, UsartPage::kBaudMessage, [](MainDialog& dialog, int n) {
    dialog.page(PageId::kUsart).UserType(UsartPage::kBaudCombo, n % 2 == 0 ? "9600" : "19200");
  });
}
BENCHMARK(BM_UsartBaudTyped);

// A crystal change reaches every page that follows it, the USART's mode step included.
void BM_CrystalChangeAllPages(benchmark::State& state) {
  TimeStep(state, PageId::kUsart, UsartPage::kBaudMessage, [](MainDialog& dialog, int n) {
    dialog.UserSelect(MainDialog::kCrystalList, n % 2 == 0 ? 14 : 11);
  });
}
BENCHMARK(BM_CrystalChangeAllPages);

void BM_SpiPrescalerPick(benchmark::State& state) {
  TimeStep(state, PageId::kSpi, SpiPage::kClockLine, [](MainDialog& dialog, int n) {
    dialog.page(PageId::kSpi).UserSelect(SpiPage::kPrescalerList, n % 4);
  });
}
BENCHMARK(BM_SpiPrescalerPick);

void BM_GenerateSourceSerial(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  dialog.UserSelect(MainDialog::kDeviceList, 0);  // M8: renumbered and UART heads
  for (PageId id : {PageId::kPort, PageId::kSpi, PageId::kUsart}) {
    dialog.function().UserClick(RowOf(id).checkId);
  }
  dialog.page(PageId::kSpi).UserClick(SpiPage::kInterruptCheck);
  Page& usart = dialog.page(PageId::kUsart);
  for (int id : {UsartPage::kRxcieCheck, UsartPage::kTxcieCheck, UsartPage::kUdrieCheck}) {
    usart.UserClick(id);
  }
  for (auto _ : state) {
    dialog.GenerateSource();
    benchmark::DoNotOptimize(dialog.code().CodeText().data());
  }
}
BENCHMARK(BM_GenerateSourceSerial);

}  // namespace
}  // namespace megainit
