// Start-up of the window: the time from starting the program to its window's first
// paint, and the program's peak memory, beside the same for a bare Qt window with one
// label (megainit_bare_window) in the same run. Needs a display (run under xvfb-run) or
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "gui/DisplayCheck.h"

extern char** environ;

namespace {

// One start: spawns the program, waits for its "shown" line, then for its exit.
bool StartOnce(const char* path, double& seconds, long& peakKilobytes, std::string& error) {
  int out[2];
  if (pipe(out) != 0) {
    error = "pipe failed";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = path;
  char option[] = "--exit-when-shown";
  char* argv[] = {program.data(), option, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    error = "cannot start " + std::string(program);
    return false;
  }
  std::string said;
  char buffer[64];
  ssize_t n;
  while (said.find("shown\n") == std::string::npos &&
         (n = read(out[0], buffer, sizeof buffer)) > 0) {
    said.append(buffer, static_cast<std::size_t>(n));
  }
  const auto shown = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (said.find("shown\n") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the window did not come up";
    return false;
  }
  seconds = std::chrono::duration<double>(shown - start).count();
  peakKilobytes = usage.ru_maxrss;
  return true;
}

void StartUpToFirstPaint(benchmark::State& state, const char* program) {
  if (!megainit::gui::HasDisplay()) {
    state.SkipWithError("no display: run under xvfb-run or with QT_QPA_PLATFORM=offscreen");
    return;
  }
  long peak = 0;
  for (auto _ : state) {
    double seconds = 0;
    std::string error;
    if (!StartOnce(program, seconds, peak, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
void BM_StartUpToFirstPaint(benchmark::State& state) {
  StartUpToFirstPaint(state, MEGAINIT_GUI_PATH);
}
void BM_BareQtWindowToFirstPaint(benchmark::State& state) {
  StartUpToFirstPaint(state, MEGAINIT_BARE_WINDOW_PATH);
}
// Compare the two from one run; --benchmark_enable_random_interleaving=true interleaves
// their repetitions, so both see the same load of the machine.
BENCHMARK(BM_StartUpToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareQtWindowToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
