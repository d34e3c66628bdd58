/*
 * Runs a program in a forked child and hands the result back through a pipe as one fixed-size
 * struct. RunAndRead forks, and the child calls Simulate, which loads the ELF, sets the voltages,
 * steps the processor until it is done and picks the variable out of data memory. The parent turns
 * the struct into a value or an error text. Without simavr the path is the same, but Simulate
 * answers only with an error; SimulatorAvailable lets a caller find that out first.
 */
#include "adc/AdcSimulator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>

#if MEGAINIT_HAVE_SIMAVR
extern "C" {
#include <simavr/avr_adc.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
}
#endif

namespace megainit::test {
namespace {

// Crosses the pipe as raw bytes, so it may hold no pointers or strings that own memory; the error
// text is therefore an array.
struct Outcome {
  bool ok = false;
  std::uint16_t value = 0;
  char error[120] = {};
};

#if MEGAINIT_HAVE_SIMAVR

// simavr reports what it loads and skips; the tests say what went wrong themselves.
void Quiet(avr_t* /*avr*/, int /*level*/, const char* /*format*/, va_list /*ap*/) {}

Outcome Simulate(const std::filesystem::path& elf, const std::string& device,
                 const AnalogBench& bench, const std::string& variable) {
  Outcome outcome;
  // Copies at most 119 characters into the zeroed array, so a long reason is cut but still ends in
  // a null.
  auto fail = [&outcome](const std::string& why) {
    std::strncpy(outcome.error, why.c_str(), sizeof outcome.error - 1);
    return outcome;
  };
  avr_global_logger_set(Quiet);
  elf_firmware_t firmware{};
  if (elf_read_firmware(elf.c_str(), &firmware) != 0) return fail("cannot read " + elf.string());
  std::uint32_t address = 0;
  for (std::uint32_t i = 0; i < firmware.symbolcount; ++i) {
    // AVR ELF files place data at 0x800000 and up; the mask leaves the address in the chip, so
    // 0x800060 becomes 0x60. Zero can then mean not found, as RAM starts above it.
    if (variable == firmware.symbol[i]->symbol) address = firmware.symbol[i]->addr & 0xFFFF;
  }
  if (address == 0) return fail("no variable " + variable);
  const char* mcu = device == "M8" ? "atmega8" : device == "M16" ? "atmega16" : "atmega32";
  avr_t* avr = avr_make_mcu_by_name(mcu);
  if (avr == nullptr) return fail(std::string("simavr has no ") + mcu);
  avr_init(avr);
  avr->frequency = 8000000;
  avr_load_firmware(avr, &firmware);
  avr->vcc = avr->avcc = bench.avccMv;
  avr->aref = bench.arefMv;
  for (int i = 0; i < 8; ++i) {
    avr_raise_irq(avr_io_getirq(avr, AVR_IOCTL_ADC_GETIRQ, ADC_IRQ_ADC0 + i),
                  bench.inputsMv[static_cast<std::size_t>(i)]);
  }
  int state = cpu_Running;
  for (long step = 0; step < 5000000 && state != cpu_Done && state != cpu_Crashed; ++step) {
    state = avr_run(avr);
  }
  if (state != cpu_Done) {
    return fail(state == cpu_Crashed ? "the program crashed" : "the program never came to rest");
  }
  outcome.ok = true;
  // Low byte first: 0xD2 then 0x04 reads as 0x04D2, 1234.
  outcome.value = static_cast<std::uint16_t>(avr->data[address] | (avr->data[address + 1] << 8));
  return outcome;
}
#else
Outcome Simulate(const std::filesystem::path&, const std::string&, const AnalogBench&,
                 const std::string&) {
  Outcome outcome;
  std::strncpy(outcome.error, "built without simavr", sizeof outcome.error - 1);
  return outcome;
}
#endif

}  // namespace

bool SimulatorAvailable() {
#if MEGAINIT_HAVE_SIMAVR
  return true;
#else
  return false;
#endif
}

// The simulation runs in a child process: simavr keeps allocations it never frees and
// global state, and a program that breaks the simulator cannot take the tests with it.
std::optional<std::uint16_t> RunAndRead(const std::filesystem::path& elf, const std::string& device,
                                        const AnalogBench& bench, const std::string& variable,
                                        std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "pipe failed";
    return std::nullopt;
  }
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    Outcome outcome = Simulate(elf, device, bench, variable);
    ssize_t written = write(fds[1], &outcome, sizeof outcome);
    // _exit skips the exit handlers and stdio buffers inherited from the test process, which would
    // otherwise run or print twice.
    _exit(written == sizeof outcome ? 0 : 1);
  }
  // With the parent's write end still open, read would wait forever for a child that died before
  // writing.
  close(fds[1]);
  Outcome outcome;
  // A failed fork and a crashed child both end in the short count checked below.
  ssize_t got = child < 0 ? -1 : read(fds[0], &outcome, sizeof outcome);
  close(fds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (got != static_cast<ssize_t>(sizeof outcome)) {
    error = "the simulator ended without an answer";
    return std::nullopt;
  }
  if (!outcome.ok) {
    error = outcome.error;
    return std::nullopt;
  }
  return outcome.value;
}

}  // namespace megainit::test
