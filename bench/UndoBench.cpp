// The undo history of a long session: 10 000 steps with every page in use (random user
// actions on every page, crystal and device changes among them). Counters: the memory
// the history holds (MB, from the allocator's figures) and the slowest single undo or
// redo (us of the thread's CPU time); the time per iteration is one undo or redo, walking
// the whole history back and forth.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "app/MainDialog.h"
#include "core/Prompter.h"
#include "support/UserActions.h"

namespace megainit {
namespace {

constexpr std::size_t kSteps = 10000;

struct Session {
  SilentPrompter prompter;
  MainDialog dialog{prompter};
  UndoHistory* history = nullptr;
  double historyMegabytes = 0;
};

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

std::unique_ptr<Session> LongSession() {
  auto s = std::make_unique<Session>();
  MainDialog& dialog = s->dialog;
  dialog.SetConfigDirectory("/nonexistent");
  dialog.Initialize();
  for (const PageRow& row : kPageTable) {
    if (row.checkId != 0 && !dialog.function().IsChecked(row.checkId)) {
      dialog.function().UserClick(row.checkId);
    }
  }
  std::vector<PageId> pages;
  for (const PageRow& row : kPageTable) {
    if (row.page.make != nullptr) pages.push_back(row.id);
  }
  const std::size_t heapBefore = HeapInUse();
  s->history = &dialog.StartUndoHistory();
  test::Rng rng(0xB0B);
  while (s->history->Settle() < kSteps) {
    unsigned roll = static_cast<unsigned>(rng() % 100);
    if (roll < 4) {
      dialog.UserSelect(
          MainDialog::kCrystalList,
          static_cast<int>(rng() % dialog.Get(MainDialog::kCrystalList).items.size()));
    } else if (roll < 6) {
      dialog.UserSelect(MainDialog::kDeviceList,
                        static_cast<int>(rng() % dialog.Get(MainDialog::kDeviceList).items.size()));
    } else {
      test::RandomUserAction(dialog.page(pages[rng() % pages.size()]), rng, nullptr, true);
    }
  }
  s->historyMegabytes = static_cast<double>(HeapInUse() - heapBefore) / (1024.0 * 1024.0);
  return s;
}

// The thread's own CPU time, so that the slowest figure is not another process's time
// slice on a shared machine.
double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_UndoRedoOfTenThousandSteps(benchmark::State& state) {
  std::unique_ptr<Session> s = LongSession();
  bool back = true;
  double slowest = 0;
  for (auto _ : state) {
    double start = ThreadMicroseconds();
    bool moved = back ? s->history->Undo() : s->history->Redo();
    double took = ThreadMicroseconds() - start;
    slowest = std::max(slowest, took);
    if (!moved) back = !back;
  }
  state.counters["history_MB"] = s->historyMegabytes;
  state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_UndoRedoOfTenThousandSteps)->Iterations(2 * kSteps + 2);

}  // namespace
}  // namespace megainit
