#include "check/ConfigCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "check/PinMap.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

using T8 = Timer8Page;

// A started window with PORT in use, shaped further by a case.
struct Config {
  Workbench bench;
  explicit Config(const std::string& device = "M32") {
    bench.PickDevice(device);
    bench.Use("PORT");
  }
  Page& page(PageId id) { return bench.dialog.page(id); }
  void Output(int port, int bit) {  // ticks the pin's DDR box on the PORT page
    auto reg = static_cast<PortSettings::Register>(PortSettings::kDdrA + port);
    page(PageId::kPort).UserClick(PortPage::RowStart(reg) + 7 - bit);
  }
  void PullUp(int port, int bit) {
    auto reg = static_cast<PortSettings::Register>(PortSettings::kPortA + port);
    page(PageId::kPort).UserClick(PortPage::RowStart(reg) + 7 - bit);
  }
  void Baud(const std::string& rate) {
    bench.Use("串口通信");
    page(PageId::kUsart).UserType(UsartPage::kBaudCombo, rate);
  }
  void Timer0(int mode, int output, int clock) {
    bench.Use("Timer0");
    page(PageId::kTimer0).UserSelect(T8::kModeList, mode);
    page(PageId::kTimer0).UserSelect(T8::kOutputList, output);
    page(PageId::kTimer0).UserSelect(T8::kClockList, clock);
  }
};

constexpr int B = 1, C = 2, D = 3;

struct Case {
  const char* name;
  std::function<void(Config&)> shape;
  const char* device;
  const char* expected;  // each finding's line without its message, one a line; "" for none
};

std::string Lines(const std::vector<Finding>& findings) {
  std::string lines;
  for (const Finding& f : findings) lines += FindingLine(f) + "\n";
  return lines;
}

class ConfigCheckRules : public ::testing::TestWithParam<Case> {};

TEST_P(ConfigCheckRules, FindsWhatTheCaseHoldsAndNothingElse) {
  const Case& c = GetParam();
  Config config(c.device);
  c.shape(config);
  std::vector<Finding> findings = CheckConfiguration(config.bench.dialog);
  std::string heads;
  for (const Finding& f : findings) {
    std::string line = FindingLine(f);
    heads += line.substr(0, line.rfind('\t') + 1) + "\n";
    EXPECT_FALSE(f.message.empty()) << line;
  }
  EXPECT_EQ(heads, std::string(c.expected)) << Lines(findings);
}

const Case kCases[] = {
    // OC0 (PB3 on the ATmega32) toggled in CTC mode needs DDRB bit 3.
    {"oc0_input", [](Config& c) { c.Timer0(2, 1, 1); }, "M32",
     "error\toc-pin-input\tTimer0\t1005\t\n"},
    {"oc0_output",
     [](Config& c) {
       c.Timer0(2, 1, 1);
       c.Output(B, 3);
     },
     "M32", ""},
    // In fast PWM, action 1 is reserved: the pin stays the port's.
    {"oc0_reserved_action", [](Config& c) { c.Timer0(3, 1, 1); }, "M32", ""},
    {"oc2_input",
     [](Config& c) {
       c.bench.Use("Timer2");
       c.page(PageId::kTimer2).UserSelect(T8::kOutputList, 2);
     },
     "M8", "error\toc-pin-input\tTimer2\t1005\t\n"},
    // The T0 clock pin (PB0) as an output.
    {"t0_output",
     [](Config& c) {
       c.Timer0(0, 0, 6);
       c.Output(B, 0);
     },
     "M32", "warning\tinput-pin-output\tTimer0\t1009\t\n"},
    {"t0_input", [](Config& c) { c.Timer0(0, 0, 7); }, "M32", ""},
    // INT0 is PD2 on every device.
    {"int0_output",
     [](Config& c) {
       c.bench.Use("外中断");
       c.page(PageId::kExtInt).UserSelect(ExtIntPage::kInt0List, 3);
       c.Output(D, 2);
     },
     "M8", "warning\tinput-pin-output\t外中断\t1001\t\n"},
    {"int0_pullup_only",
     [](Config& c) {
       c.bench.Use("外中断");
       c.page(PageId::kExtInt).UserSelect(ExtIntPage::kInt0List, 3);
       c.PullUp(D, 2);
     },
     "M8", ""},
    // The ATmega8's TOSC pins are its crystal pins.
    {"m8_async_crystal",
     [](Config& c) {
       c.bench.PickCrystal("11.0592");
       c.bench.Use("Timer2");
       c.page(PageId::kTimer2).UserClick(Timer2Page::kAsyncCheck);
     },
     "M8", "error\ttosc-is-xtal\tTimer2\t1025\t\n"},
    {"m8_async_internal_rc",
     [](Config& c) {
       c.bench.Use("Timer2");
       c.page(PageId::kTimer2).UserClick(Timer2Page::kAsyncCheck);
     },
     "M8", "warning\ttosc-is-xtal\tTimer2\t1025\t\n"},
    {"m32_async",
     [](Config& c) {
       c.bench.PickCrystal("11.0592");
       c.bench.Use("Timer2");
       c.page(PageId::kTimer2).UserClick(Timer2Page::kAsyncCheck);
     },
     "M32", ""},
    // 8 MHz, /1024, normal mode: 40 ms is 22.070 % away from the longest 32.768 ms.
    {"timer_far_from_asked",
     [](Config& c) {
       c.Timer0(0, 0, 5);
       c.page(PageId::kTimer0).UserSelect(T8::kUnitList, 1);
       c.page(PageId::kTimer0).UserType(T8::kTimeEdit, "40");
     },
     "M32", "warning\tfigure-error\tTimer0\t1050\t\n"},
    {"timer_near_asked",
     [](Config& c) {
       c.Timer0(0, 0, 5);
       c.page(PageId::kTimer0).UserSelect(T8::kUnitList, 1);
       c.page(PageId::kTimer0).UserType(T8::kTimeEdit, "32.7");
     },
     "M32", ""},
    // Timer1: OC1A (PD5) toggled in CTC needs DDRD bit 5; in WGM 14 action 1 leaves the
    // pin to the port.
    {"oc1a_input",
     [](Config& c) {
       c.bench.Use("Timer1");
       c.page(PageId::kTimer1).UserSelect(Timer1Page::kModeList, 4);
       c.page(PageId::kTimer1).UserSelect(Timer1Page::kOutputAList, 1);
     },
     "M32", "error\toc-pin-input\tTimer1\t1002\t\n"},
    {"oc1a_disconnected_in_mode_14",
     [](Config& c) {
       c.bench.Use("Timer1");
       c.page(PageId::kTimer1).UserSelect(Timer1Page::kModeList, 14);
       c.page(PageId::kTimer1).UserSelect(Timer1Page::kOutputAList, 1);
     },
     "M32", ""},
    // On the ATmega32 OC0 and AIN1 share PB3: a driven compare output and a comparator
    // input at once.
    {"oc0_on_comparator_input",
     [](Config& c) {
       c.Timer0(2, 1, 1);
       c.Output(B, 3);
       c.bench.Use("模拟比较器");
     },
     "M32",
     "warning\tanalog-pin-output\t模拟比较器\t1005\t\n"
     "error\tpin-conflict\t模拟比较器\t1005\t\n"},
    // INT2 and AIN0 share PB2 on the ATmega16: two inputs, a warning.
    {"int2_on_comparator_input",
     [](Config& c) {
       c.bench.Use("外中断");
       c.page(PageId::kExtInt).UserSelect(ExtIntPage::kInt2List, 1);
       c.bench.Use("模拟比较器");
       c.page(PageId::kComparator).UserClick(ComparatorPage::kBandGapCheck);
       c.page(PageId::kComparator).UserClick(ComparatorPage::kBandGapCheck);
     },
     "M16", "warning\tpin-conflict\t模拟比较器\t1007\t\n"},
    // SPI master on the ATmega32: SCK (PB7) and MOSI (PB5) are outputs by the port only;
    // SS (PB4) an input must not float.
    {"spi_master_pins_input",
     [](Config& c) {
       c.bench.Use("SPI");
       c.page(PageId::kSpi).UserClick(SpiPage::kEnableCheck);
       c.page(PageId::kSpi).UserClick(SpiPage::kMasterRadio);
       c.PullUp(B, 4);
     },
     "M32", "error\tspi-pin-input\tSPI\t1035\t\nerror\tspi-pin-input\tSPI\t1035\t\n"},
    {"spi_master_ss_floating",
     [](Config& c) {
       c.bench.Use("SPI");
       c.page(PageId::kSpi).UserClick(SpiPage::kEnableCheck);
       c.page(PageId::kSpi).UserClick(SpiPage::kMasterRadio);
       c.Output(B, 7);
       c.Output(B, 5);
     },
     "M32", "warning\tspi-ss-floating\tSPI\t1035\t\n"},
    {"spi_slave_miso_input",
     [](Config& c) {
       c.bench.Use("SPI");
       c.page(PageId::kSpi).UserClick(SpiPage::kEnableCheck);
       c.page(PageId::kSpi).UserClick(SpiPage::kSlaveRadio);
     },
     "M8", "warning\tspi-pin-input\tSPI\t1034\t\n"},
    // SPI's MOSI is the ATmega8's OC2 (PB3): both drive it.
    {"spi_mosi_on_oc2",
     [](Config& c) {
       c.bench.Use("SPI");
       c.page(PageId::kSpi).UserClick(SpiPage::kEnableCheck);
       c.page(PageId::kSpi).UserClick(SpiPage::kMasterRadio);
       c.Output(B, 5);
       c.Output(B, 3);
       c.PullUp(B, 2);
       c.bench.Use("Timer2");
       c.page(PageId::kTimer2).UserSelect(T8::kOutputList, 2);
     },
     "M8", "error\tpin-conflict\tSPI\t1035\t\n"},
    // TWI at 400 kHz from 8 MHz needs TWBR 2; SCL/SDA (PC0/PC1) driven low or pulled up
    // only inside.
    {"twi_fast_and_driven_low",
     [](Config& c) {
       c.bench.Use("TWI");
       c.page(PageId::kTwi).UserType(TwiPage::kRateEdit, "400");
       c.page(PageId::kTwi).UserClick(TwiPage::kEnableCheck);
       c.Output(C, 0);
     },
     "M32", "warning\ttwi-twbr-low\tTWI\t1082\t\nwarning\ttwi-pin-driven-low\tTWI\t1008\t\n"},
    {"twi_internal_pullups",
     [](Config& c) {
       c.bench.Use("TWI");
       c.page(PageId::kTwi).UserType(TwiPage::kRateEdit, "100");
       c.page(PageId::kTwi).UserClick(TwiPage::kEnableCheck);
       c.PullUp(C, 0);
       c.PullUp(C, 1);
     },
     "M32", "info\ttwi-internal-pullup\tTWI\t1008\t\n"},
    {"twi_external_pullups",
     [](Config& c) {
       c.bench.Use("TWI");
       c.page(PageId::kTwi).UserType(TwiPage::kRateEdit, "100");
       c.page(PageId::kTwi).UserClick(TwiPage::kEnableCheck);
     },
     "M32", ""},
    // 8 MHz: 19200 is 0.16 % off, 28800 2.12 %, 115200 8.51 %.
    {"baud_close", [](Config& c) { c.Baud("19200"); }, "M32", ""},
    {"baud_marginal", [](Config& c) { c.Baud("28800"); }, "M32",
     "warning\tbaud-error\t串口通信\t1094\t\n"},
    {"baud_wrong", [](Config& c) { c.Baud("115200"); }, "M32",
     "error\tbaud-error\t串口通信\t1094\t\n"},
    // No rate in the field: UBRR stays that of 19200, and no rate was asked.
    {"baud_not_a_rate", [](Config& c) { c.Baud("abc"); }, "M32",
     "error\tbaud-not-a-rate\t串口通信\t1011\t\n"},
    {"baud_negative", [](Config& c) { c.Baud("-9600"); }, "M32",
     "error\tbaud-not-a-rate\t串口通信\t1011\t\n"},
    {"baud_zero", [](Config& c) { c.Baud("0"); }, "M32",
     "error\tbaud-not-a-rate\t串口通信\t1011\t\n"},
    {"no_port_page",
     [](Config& c) {
       c.bench.dialog.function().UserClick(RowOf(PageId::kPort).checkId);
       c.Timer0(2, 1, 1);
     },
     "M32", "info\tport-not-used\t功能选择\t1030\t\n"},
};

INSTANTIATE_TEST_SUITE_P(All, ConfigCheckRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigCheckTest, ExitStatusFollowsTheWorstLevel) {
  Finding info{FindingLevel::kInfo, "a", "p", 0, "m"};
  Finding warning{FindingLevel::kWarning, "b", "p", 0, "m"};
  Finding error{FindingLevel::kError, "c", "p", 0, "m"};
  EXPECT_EQ(CheckExitStatus({}), 0);
  EXPECT_EQ(CheckExitStatus({info}), 0);
  EXPECT_EQ(CheckExitStatus({info, warning}), 3);
  EXPECT_EQ(CheckExitStatus({warning, error, info}), 4);
  EXPECT_EQ(FindingLine(error), "error\tc\tp\t0\tm");
}

// The pin table as the data sheets' DIP pinouts give it.
TEST(PinMapTest, FunctionsSitOnTheirDataSheetPins) {
  struct Pin {
    PinFunction function;
    const char* device;
    const char* name;
    int package;
  };
  for (const Pin& p :
       {Pin{PinFunction::kOc1a, "M32", "PD5", 19}, Pin{PinFunction::kOc1a, "M8", "PB1", 15},
        Pin{PinFunction::kSck, "M16", "PB7", 8}, Pin{PinFunction::kSck, "M8", "PB5", 19},
        Pin{PinFunction::kSda, "M32", "PC1", 23}, Pin{PinFunction::kSda, "M8", "PC4", 27},
        Pin{PinFunction::kAdc7, "M32", "PA7", 33}, Pin{PinFunction::kAin1, "M8", "PD7", 13},
        Pin{PinFunction::kTosc1, "M8", "PB6", 9}, Pin{PinFunction::kT0, "M32", "PB0", 1},
        Pin{PinFunction::kIcp1, "M8", "PB0", 14}, Pin{PinFunction::kTxd, "M16", "PD1", 15}}) {
    auto pin = PinOf(p.function, DeviceOf(p.device));
    ASSERT_TRUE(pin.has_value()) << PinFunctionName(p.function);
    EXPECT_EQ(PinName(*pin), p.name) << PinFunctionName(p.function) << " " << p.device;
    EXPECT_EQ(PackagePin(*pin, DeviceOf(p.device)), p.package) << p.name;
  }
  for (PinFunction missing : {PinFunction::kOc0, PinFunction::kInt2, PinFunction::kAdc6}) {
    EXPECT_FALSE(PinOf(missing, DeviceOf("M8")).has_value()) << PinFunctionName(missing);
  }
  EXPECT_STREQ(PinFunctionName(PinFunction::kTosc2), "TOSC2");  // the table is in enum order
}

// Every port pin a chip has sits on its own pin of the chip's DIP package, within the
// package's 28 or 40 pins; TOSC1 is XTAL1 (pin 9 of the 28-pin package) only where the
// descriptor says so (the 40-pin package's XTAL1 is pin 13).
TEST(PinMapTest, EveryPortPinOfAChipIsOnItsPackage) {
  for (const Device& device : Devices()) {
    int pins = device.package == DipPackage::k28Pin ? 28 : 40;
    std::set<int> used;
    for (int port = 0; port < 4; ++port) {
      for (int bit = 0; bit < 8; ++bit) {
        int at = PackagePin({port, bit}, device);
        bool exists = (device.portPins[static_cast<std::size_t>(port)] >> bit & 1) != 0;
        EXPECT_EQ(at != 0, exists) << device.name << " " << PinName({port, bit});
        if (!exists) continue;
        EXPECT_TRUE(at >= 1 && at <= pins) << device.name << " " << PinName({port, bit});
        EXPECT_TRUE(used.insert(at).second) << device.name << " pin " << at;
      }
    }
    int xtal1 = pins == 28 ? 9 : 13;
    EXPECT_EQ(PackagePin(*PinOf(PinFunction::kTosc1, device), device) == xtal1,
              device.toscOnCrystalPins)
        << device.name;
  }
}

}  // namespace
}  // namespace megainit::test
