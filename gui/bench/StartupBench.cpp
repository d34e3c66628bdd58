// Start-up and shut-down of the window: the time from starting the program to its
// window's first paint with the program's peak memory, and the time from pressing
// "关闭" to the program's end; beside the start-up, the same for a bare Qt window with
// one label (megainit_bare_window) in the same run. Needs a display (run under
// xvfb-run) or QT_QPA_PLATFORM=offscreen.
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

// One run of program with option: spawns it, waits for the line marker, then for
// its exit. toMarker: from the start to the line; toExit: from the line to the end.
struct Run {
  double toMarker = 0;
  double toExit = 0;
  long peakKilobytes = 0;
};

bool RunOnce(const char* path, const char* option, const std::string& marker, Run& run,
             std::string& error) {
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
  std::string optionText = option;
  char* argv[] = {program.data(), optionText.data(), nullptr};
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
  while (said.find(marker) == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0) {
    said.append(buffer, static_cast<std::size_t>(n));
  }
  const auto marked = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto ended = std::chrono::steady_clock::now();
  if (said.find(marker) == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the window did not come up or did not end cleanly";
    return false;
  }
  run.toMarker = std::chrono::duration<double>(marked - start).count();
  run.toExit = std::chrono::duration<double>(ended - marked).count();
  run.peakKilobytes = usage.ru_maxrss;
  return true;
}

bool CanRun(benchmark::State& state) {
  if (megainit::gui::HasDisplay()) return true;
  state.SkipWithError("no display: run under xvfb-run or with QT_QPA_PLATFORM=offscreen");
  return false;
}

void StartUpToFirstPaint(benchmark::State& state, const char* program) {
  if (!CanRun(state)) return;
  long peak = 0;
  for (auto _ : state) {
    Run run;
    std::string error;
    if (!RunOnce(program, "--exit-when-shown", "shown\n", run, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(run.toMarker);
    peak = run.peakKilobytes;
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

// From pressing "关闭" (the close sequence: the last configuration and path.ini
// written beside the program) to the end of the process.
void BM_CloseToExit(benchmark::State& state) {
  if (!CanRun(state)) return;
  for (auto _ : state) {
    Run run;
    std::string error;
    if (!RunOnce(MEGAINIT_GUI_PATH, "--close-when-shown", "closing\n", run, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(run.toExit);
  }
}
BENCHMARK(BM_CloseToExit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
