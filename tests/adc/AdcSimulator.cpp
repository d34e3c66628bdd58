#include "adc/AdcSimulator.h"

#include <cstdarg>
#include <cstdlib>

extern "C" {
#include <simavr/avr_adc.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
}

namespace megainit::test {
namespace {

// simavr reports what it loads and skips; the tests say what went wrong themselves.
void Quiet(avr_t* /*avr*/, int /*level*/, const char* /*format*/, va_list /*ap*/) {}

}  // namespace

std::optional<std::uint16_t> RunAndRead(const std::filesystem::path& elf, const std::string& device,
                                        const AnalogBench& bench, const std::string& variable,
                                        std::string& error) {
  avr_global_logger_set(Quiet);
  elf_firmware_t firmware{};
  if (elf_read_firmware(elf.c_str(), &firmware) != 0) {
    error = "cannot read " + elf.string();
    return std::nullopt;
  }
  std::optional<std::uint32_t> address;
  for (std::uint32_t i = 0; i < firmware.symbolcount; ++i) {
    if (variable == firmware.symbol[i]->symbol) address = firmware.symbol[i]->addr & 0xFFFF;
  }
  if (!address) {
    error = "no variable " + variable;
    return std::nullopt;
  }
  const char* mcu = device == "M8" ? "atmega8" : device == "M16" ? "atmega16" : "atmega32";
  avr_t* avr = avr_make_mcu_by_name(mcu);
  if (avr == nullptr) {
    error = std::string("simavr has no ") + mcu;
    return std::nullopt;
  }
  avr_init(avr);
  avr->log = LOG_NONE;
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
  std::optional<std::uint16_t> value;
  if (state == cpu_Done) {
    value = static_cast<std::uint16_t>(avr->data[*address] | (avr->data[*address + 1] << 8));
  } else {
    error = state == cpu_Crashed ? "the program crashed" : "the program never came to rest";
  }
  avr_terminate(avr);
  std::free(avr);
  return value;
}

}  // namespace megainit::test
