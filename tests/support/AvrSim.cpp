#include "support/AvrSim.h"

#if MEGAINIT_HAVE_SIMAVR

#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>

namespace megainit::test {
namespace {

// simavr reports every load on the console; the tests have no use for it.
void SilentLogger(avr_t*, const int, const char*, va_list) {}

const char* Mcu(const std::string& device) {
  if (device == "M8") return "atmega8";
  if (device == "M16") return "atmega16";
  return "atmega32";
}

AvrSimRun Simulate(const std::string& path, const std::string& device, std::uint32_t clockHz,
                   double seconds) {
  AvrSimRun run;
  avr_global_logger_set(SilentLogger);
  elf_firmware_t firmware{};
  if (elf_read_firmware(path.c_str(), &firmware) != 0) return run;
  avr_t* avr = avr_make_mcu_by_name(Mcu(device));
  if (avr == nullptr) return run;
  avr_init(avr);
  firmware.frequency = clockHz;
  avr_load_firmware(avr, &firmware);
  avr->frequency = clockHz;
  run.loaded = true;
  auto end = static_cast<avr_cycle_count_t>(seconds * clockHz);
  avr_flashaddr_t last = avr->pc;
  while (avr->cycle < end) {
    int state = avr_run(avr);
    if (state == cpu_Done || state == cpu_Crashed) break;
    if (avr->pc == 0 && last != 0 && run.resets++ == 0) {
      run.firstReset = static_cast<double>(avr->cycle) / clockHz;
    }
    last = avr->pc;
  }
  avr_terminate(avr);
  return run;
}

}  // namespace

bool SimavrAvailable() {
  return true;
}

// simavr does not free all it allocates; the run happens in a child process, which
// ends without the leak check and hands its result back through a pipe.
AvrSimRun RunInSimavr(const std::filesystem::path& elf, const std::string& device,
                      std::uint32_t clockHz, double seconds) {
  AvrSimRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    AvrSimRun result = Simulate(elf.string(), device, clockHz, seconds);
    bool written = write(fds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  if (child > 0) {
    AvrSimRun result;
    if (read(fds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result)) run = result;
    int status = 0;
    waitpid(child, &status, 0);
  }
  close(fds[0]);
  return run;
}

}  // namespace megainit::test

#else

namespace megainit::test {

bool SimavrAvailable() {
  return false;
}

AvrSimRun RunInSimavr(const std::filesystem::path&, const std::string&, std::uint32_t, double) {
  return {};
}

}  // namespace megainit::test

#endif
