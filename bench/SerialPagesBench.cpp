// Times the recalculations of the SPI and USART pages (a baud rate typed, a crystal
// change, a prescaler pick) and a source generation with both pages and all their stubs.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit {
namespace {

// Each keystroke in the baud field runs the search and rebuilds the message.
void BM_UsartBaudTyped(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kUsart);
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    page.UserType(UsartPage::kBaudCombo, odd ? "9600" : "19200");
    benchmark::DoNotOptimize(page.Text(UsartPage::kBaudMessage).data());
  }
}
BENCHMARK(BM_UsartBaudTyped);

// A crystal change reaches every page that follows it, the USART's mode step included.
void BM_CrystalChangeAllPages(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    dialog.UserSelect(MainDialog::kCrystalList, odd ? 14 : 11);
    benchmark::DoNotOptimize(dialog.page(PageId::kUsart).Text(UsartPage::kBaudMessage).data());
  }
}
BENCHMARK(BM_CrystalChangeAllPages);

void BM_SpiPrescalerPick(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  Page& page = dialog.page(PageId::kSpi);
  int item = 0;
  for (auto _ : state) {
    item = (item + 1) % 4;
    page.UserSelect(SpiPage::kPrescalerList, item);
    benchmark::DoNotOptimize(page.Text(SpiPage::kClockLine).data());
  }
}
BENCHMARK(BM_SpiPrescalerPick);

void BM_GenerateSourceSerial(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  dialog.UserSelect(MainDialog::kDeviceList, 0);  // M8: renumbered and UART heads
  for (int check : {1030, 1007, 1010}) dialog.function().UserClick(check);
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
