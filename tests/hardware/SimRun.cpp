// megainit_simrun: runs a firmware ELF in simavr until its main loop is reached, then a
// while longer, and prints what the firmware did as plain lines for the hardware suite:
//
//   mainloop CYCLE                   the nop of main's loop, after init_devices ran
//   nomainloop CYCLE                 the budget ran out before that
//   reg ADDR VALUE WRITES SET CLEAR  per I/O register: the last value the firmware wrote
//                                    before the main loop, how often it wrote it, and the
//                                    last values with bit 7 set and clear ("--": none)
//   write ADDR VALUE CYCLE           a firmware write to an I/O register after that
//   int VECTOR pending|running 0|1 CYCLE   an interrupt flag raised or cleared, a handler
//                                    entered or left (after the main loop)
//   oc TIMER COMP LEVEL CYCLE        a compare output of a timer changed (after the main loop)
//   restart CYCLE                    the program counter went back to 0 (a watchdog, an
//                                    interrupt without a handler, say); the run goes on,
//                                    and the lines resume when the main loop is reached again
//   wdr CYCLE                        the firmware resets its watchdog
//   sleep CYCLE                      the core sleeps with interrupts off: the run ends
//   crash CYCLE                      the simulator stopped the core
//   var NAME VALUE                   a 16-bit variable of the firmware at the end (--read)
//   end CYCLE
//
// Addresses are data-space addresses in hex, values hex, cycles decimal. Each stream
// (one register, one vector, one output) stops printing after --events lines.
//
// Usage: megainit_simrun FIRMWARE.elf --mcu atmega16 --hz 8000000 [--after CYCLES]
//        [--budget CYCLES] [--events N] [--high D2]... [--vcc MV] [--aref MV]
//        [--adc CHANNEL:MV]... [--read VARIABLE]...
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <simavr/avr_adc.h>
#include <simavr/avr_ioport.h>
#include <simavr/avr_timer.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>

namespace {

// The I/O registers the firmware configures; SPL, SPH and SREG change with every call.
constexpr std::uint16_t kFirstIo = 0x20;
constexpr std::uint16_t kLastIo = 0x5C;

struct Options {
  std::string firmware;
  std::string mcu;
  std::uint32_t hz = 0;
  std::uint64_t after = 0;
  std::uint64_t budget = 20'000'000;
  unsigned events = 48;
  std::vector<std::string> high;  // pins driven high from outside, e.g. "D2"
  // The analog supply, reference and inputs in millivolts (0: simavr's own).
  std::uint32_t vccMv = 0;
  std::uint32_t arefMv = 0;
  std::vector<std::pair<int, std::uint32_t>> adcMv;  // channel, millivolts
  std::vector<std::string> read;                     // variables printed at the end
};

FILE* out = nullptr;
avr_t* avr = nullptr;
bool inMainLoop = false;

// Lines printed per stream, so that a fast interrupt cannot flood the output.
std::map<std::string, unsigned> printed;
unsigned eventLimit = 48;

bool Admit(const std::string& stream) {
  return printed[stream]++ < eventLimit;
}

struct IoWrites {
  std::uint8_t value = 0;
  unsigned count = 0;
  // UCSRC and UBRRH share an address; URSEL, bit 7, says which one a write is for.
  int lastBit7Set = -1;
  int lastBit7Clear = -1;
};
IoWrites ioWrites[kLastIo + 1];

void PrintRegisters() {
  auto text = [](int value) {
    static const char kDigits[] = "0123456789ABCDEF";
    if (value < 0) return std::string("--");
    return std::string{kDigits[(value >> 4) & 15], kDigits[value & 15]};
  };
  for (std::uint16_t addr = kFirstIo; addr <= kLastIo; ++addr) {
    const IoWrites& w = ioWrites[addr];
    if (w.count == 0) continue;
    std::fprintf(out, "reg %02X %02X %u %s %s\n", addr, w.value, w.count,
                 text(w.lastBit7Set).c_str(), text(w.lastBit7Clear).c_str());
  }
}

std::uint16_t FlashWord(std::uint32_t byteAddress) {
  return static_cast<std::uint16_t>(avr->flash[byteAddress] | (avr->flash[byteAddress + 1] << 8));
}

std::uint16_t Pointer(int low) {
  return static_cast<std::uint16_t>(avr->data[low] | (avr->data[low + 1] << 8));
}

// Whether the instruction at the program counter stores to addr. simavr's peripherals
// write registers too (a compare output sets its PORT bit); only the firmware's own
// stores count. The pointer stores are allowed the pointer's value either side by one,
// as the increment or decrement may have happened already.
bool InstructionStoresTo(std::uint16_t addr) {
  std::uint16_t op = FlashWord(avr->pc);
  if ((op & 0xF800) == 0xB800) {  // OUT A, Rr
    return 0x20 + (((op >> 5) & 0x30) | (op & 0x0F)) == addr;
  }
  if ((op & 0xFD00) == 0x9800) return 0x20 + ((op >> 3) & 0x1F) == addr;  // SBI, CBI
  if ((op & 0xFE0F) == 0x9200) return FlashWord(avr->pc + 2) == addr;     // STS k, Rr
  auto near = [addr](int pointer, int offset) {
    int target = pointer + offset;
    return addr >= target - 1 && addr <= target + 1;
  };
  if ((op & 0xFE00) == 0x9200) {  // ST X/Y/Z with increment or decrement
    switch (op & 0x0F) {
      case 0xC:
      case 0xD:
      case 0xE:
        return near(Pointer(26), 0);
      case 0x9:
      case 0xA:
        return near(Pointer(28), 0);
      case 0x1:
      case 0x2:
        return near(Pointer(30), 0);
      default:
        return false;
    }
  }
  if ((op & 0xD200) == 0x8200) {  // STD Y+q / Z+q, Rr
    int q = ((op >> 8) & 0x20) | ((op >> 7) & 0x18) | (op & 0x07);
    return near(Pointer(op & 0x08 ? 28 : 30), q);
  }
  return false;
}

// One store of the firmware. simavr may tell of a store twice within one instruction
// (a read-modify-write tells the old value first, then the new one): the last word of
// an instruction is its store, so a store is taken only when the next one comes.
struct Store {
  bool pending = false;
  bool afterMainLoop = false;
  std::uint64_t cycle = 0;
  std::uint32_t pc = 0;
  std::uint8_t value = 0;
};
Store stores[kLastIo + 1];

void Take(std::uint16_t addr) {
  Store& s = stores[addr];
  if (!s.pending) return;
  s.pending = false;
  IoWrites& w = ioWrites[addr];
  ++w.count;
  if (!s.afterMainLoop) {
    w.value = s.value;
    (s.value & 0x80 ? w.lastBit7Set : w.lastBit7Clear) = s.value;
  } else {
    std::string key = "w";
    key += std::to_string(addr);  // "w" + ... trips GCC 12's -Wrestrict when optimised
    if (Admit(key)) {
      std::fprintf(out, "write %02X %02X %llu\n", addr, s.value,
                   static_cast<unsigned long long>(s.cycle));
    }
  }
}

void TakeAll() {
  for (std::uint16_t addr = kFirstIo; addr <= kLastIo; ++addr) Take(addr);
}

void OnIoWrite(avr_irq_t*, std::uint32_t value, void* param) {
  auto addr = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(param));
  if (!InstructionStoresTo(addr)) return;
  Store& s = stores[addr];
  if (!s.pending || s.cycle != avr->cycle || s.pc != avr->pc) Take(addr);
  s = {true, inMainLoop, avr->cycle, avr->pc, static_cast<std::uint8_t>(value)};
}

struct VectorHook {
  int vector;
  const char* what;
};
std::vector<VectorHook> vectorHooks;

void OnVector(avr_irq_t*, std::uint32_t value, void* param) {
  if (!inMainLoop) return;
  const VectorHook& hook = *static_cast<const VectorHook*>(param);
  if (Admit(std::string("i") + hook.what + std::to_string(hook.vector))) {
    std::fprintf(out, "int %d %s %u %llu\n", hook.vector, hook.what, value ? 1u : 0u,
                 static_cast<unsigned long long>(avr->cycle));
  }
}

struct OutputHook {
  char timer;
  char comp;
};
std::vector<OutputHook> outputHooks;

void OnCompareOutput(avr_irq_t*, std::uint32_t value, void* param) {
  if (!inMainLoop) return;
  const OutputHook& hook = *static_cast<const OutputHook*>(param);
  if (Admit(std::string("o") + hook.timer + hook.comp)) {
    // A toggling output carries a flag above the level bit.
    std::fprintf(out, "oc %c %c %u %llu\n", hook.timer, hook.comp, value & 1u,
                 static_cast<unsigned long long>(avr->cycle));
  }
}

void QuietLogger(avr_t*, const int, const char*, va_list) {}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--mcu") {
      if (!value(options.mcu)) return false;
    } else if (arg == "--hz") {
      if (!value(text)) return false;
      options.hz = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    } else if (arg == "--after") {
      if (!value(text)) return false;
      options.after = std::strtoull(text.c_str(), nullptr, 10);
    } else if (arg == "--budget") {
      if (!value(text)) return false;
      options.budget = std::strtoull(text.c_str(), nullptr, 10);
    } else if (arg == "--events") {
      if (!value(text)) return false;
      options.events = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
    } else if (arg == "--high") {
      if (!value(text)) return false;
      options.high.push_back(text);
    } else if (arg == "--vcc") {
      if (!value(text)) return false;
      options.vccMv = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    } else if (arg == "--aref") {
      if (!value(text)) return false;
      options.arefMv = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    } else if (arg == "--adc") {
      char* rest = nullptr;
      if (!value(text)) return false;
      long channel = std::strtol(text.c_str(), &rest, 10);
      if (*rest != ':' || channel < 0 || channel > 7) return false;
      options.adcMv.emplace_back(static_cast<int>(channel),
                                 static_cast<std::uint32_t>(std::strtoul(rest + 1, nullptr, 10)));
    } else if (arg == "--read") {
      if (!value(text)) return false;
      options.read.push_back(text);
    } else if (options.firmware.empty() && arg.rfind("--", 0) != 0) {
      options.firmware = arg;
    } else {
      return false;
    }
  }
  return !options.firmware.empty() && !options.mcu.empty() && options.hz != 0;
}

// The first bytes of a function, found by its symbol. The symbol table also holds
// absolute values (__EEPROM_REGION_LENGTH__ is 0x200 on the ATmega16) that may fall
// inside a function, so a function's end is not taken from the next symbol.
struct Range {
  std::uint32_t start = 0, end = 0;
  bool Holds(std::uint32_t pc) const { return pc >= start && pc < end; }
};

Range FunctionStart(const elf_firmware_t& firmware, const char* name, std::uint32_t bytes) {
  for (std::uint32_t i = 0; i < firmware.symbolcount; ++i) {
    if (std::strcmp(firmware.symbol[i]->symbol, name) == 0) {
      return {firmware.symbol[i]->addr, firmware.symbol[i]->addr + bytes};
    }
  }
  return {};
}

// A variable's data-space address, by its symbol (whose value carries 0x800000); 0 for
// none.
std::uint32_t VariableAddress(const elf_firmware_t& firmware, const std::string& name) {
  for (std::uint32_t i = 0; i < firmware.symbolcount; ++i) {
    if (name == firmware.symbol[i]->symbol) return firmware.symbol[i]->addr & 0xFFFF;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: megainit_simrun FIRMWARE.elf --mcu NAME --hz HZ [--after CYCLES] "
                 "[--budget CYCLES] [--events N] [--high PORTBIT]... [--vcc MV] [--aref MV] "
                 "[--adc CHANNEL:MV]... [--read VARIABLE]...\n");
    return 2;
  }
  eventLimit = options.events;

  // simavr prints progress on stdout; our lines go to the original stdout only.
  int ours = dup(STDOUT_FILENO);
  int null = open("/dev/null", O_WRONLY);
  if (ours < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) return 3;
  close(null);
  out = fdopen(ours, "w");
  if (out == nullptr) return 3;
  avr_global_logger_set(QuietLogger);

  elf_firmware_t firmware;
  std::memset(&firmware, 0, sizeof firmware);
  if (elf_read_firmware(options.firmware.c_str(), &firmware) != 0) {
    std::fprintf(stderr, "cannot read %s\n", options.firmware.c_str());
    return 3;
  }
  avr = avr_make_mcu_by_name(options.mcu.c_str());
  if (avr == nullptr) {
    std::fprintf(stderr, "simavr knows no %s\n", options.mcu.c_str());
    return 3;
  }
  avr_init(avr);
  avr_load_firmware(avr, &firmware);
  avr->frequency = options.hz;

  // main is its call of init_devices and its loop: a nop and a jump back.
  Range mainRange = FunctionStart(firmware, "main", 16);
  Range initRange = FunctionStart(firmware, "init_devices", 2);
  if (mainRange.end == 0) {
    std::fprintf(stderr, "%s has no main\n", options.firmware.c_str());
    return 3;
  }

  for (std::uint16_t addr = kFirstIo; addr <= kLastIo; ++addr) {
    avr_irq_register_notify(avr_iomem_getirq(avr, addr, nullptr, AVR_IOMEM_IRQ_ALL), OnIoWrite,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(addr)));
  }
  vectorHooks.reserve(128);  // the hooks are referred to by address
  for (int v = 1; v < 64; ++v) {
    avr_irq_t* irq = avr_get_interrupt_irq(avr, static_cast<std::uint8_t>(v));
    if (irq == nullptr) continue;
    vectorHooks.push_back({v, "pending"});
    avr_irq_register_notify(irq + AVR_INT_IRQ_PENDING, OnVector, &vectorHooks.back());
    vectorHooks.push_back({v, "running"});
    avr_irq_register_notify(irq + AVR_INT_IRQ_RUNNING, OnVector, &vectorHooks.back());
  }
  outputHooks.reserve(9);
  for (char timer : {'0', '1', '2'}) {
    for (int comp = 0; comp < 3; ++comp) {
      avr_irq_t* irq = avr_io_getirq(avr, AVR_IOCTL_TIMER_GETIRQ(timer), TIMER_IRQ_OUT_COMP + comp);
      if (irq == nullptr) continue;
      outputHooks.push_back({timer, static_cast<char>('A' + comp)});
      avr_irq_register_notify(irq, OnCompareOutput, &outputHooks.back());
    }
  }
  for (const std::string& pin : options.high) {
    if (pin.size() != 2) continue;
    avr_irq_t* irq = avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(pin[0]), pin[1] - '0');
    if (irq != nullptr) avr_raise_irq(irq, 1);
  }
  if (options.vccMv != 0) avr->vcc = avr->avcc = options.vccMv;
  if (options.arefMv != 0) avr->aref = options.arefMv;
  for (const auto& [channel, mv] : options.adcMv) {
    avr_irq_t* irq = avr_io_getirq(avr, AVR_IOCTL_ADC_GETIRQ, ADC_IRQ_ADC0 + channel);
    if (irq != nullptr) avr_raise_irq(irq, mv);
  }

  bool initEntered = initRange.end == 0;  // without the symbol, main's loop is enough
  bool reachedOnce = false;
  std::uint64_t stopAt = options.budget;
  for (;;) {
    if (avr->cycle >= stopAt) {
      if (!reachedOnce) std::fprintf(out, "nomainloop %llu\n", (unsigned long long)avr->cycle);
      break;
    }
    // The instruction about to run: a WDR is the firmware resetting its watchdog.
    if (FlashWord(avr->pc) == 0x95A8 && Admit("wdr")) {
      std::fprintf(out, "wdr %llu\n", static_cast<unsigned long long>(avr->cycle));
    }
    std::uint32_t last = avr->pc;
    int state = avr_run(avr);
    if (state == cpu_Done || state == cpu_Crashed) {
      std::fprintf(out, "%s %llu\n", state == cpu_Done ? "sleep" : "crash",
                   static_cast<unsigned long long>(avr->cycle));
      break;
    }
    std::uint32_t pc = avr->pc;
    if (pc == 0 && last != 0) {
      if (Admit("restart")) {
        std::fprintf(out, "restart %llu\n", static_cast<unsigned long long>(avr->cycle));
      }
      inMainLoop = false;
      initEntered = initRange.end == 0;
      continue;
    }
    if (!inMainLoop) {
      if (initRange.Holds(pc)) initEntered = true;
      bool nop = avr->flash[pc] == 0 && avr->flash[pc + 1] == 0;
      if (initEntered && mainRange.Holds(pc) && nop) {
        inMainLoop = true;
        std::fprintf(out, "mainloop %llu\n", static_cast<unsigned long long>(avr->cycle));
        if (!reachedOnce) {
          TakeAll();
          PrintRegisters();
          if (avr->cycle + options.after < stopAt) stopAt = avr->cycle + options.after;
        }
        reachedOnce = true;
      }
    }
  }
  TakeAll();
  for (const std::string& name : options.read) {
    std::uint32_t addr = VariableAddress(firmware, name);
    if (addr == 0 || addr + 1 > avr->ramend) continue;
    std::fprintf(out, "var %s %u\n", name.c_str(), avr->data[addr] | (avr->data[addr + 1] << 8));
  }
  std::fprintf(out, "end %llu\n", static_cast<unsigned long long>(avr->cycle));
  std::fclose(out);
  avr_terminate(avr);
  return 0;
}
