#include "check/ChipPins.h"

#include <gtest/gtest.h>

#include "check/ConfigCheck.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/timer8/Timer8Page.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

constexpr int B = 1, D = 3;

// The package pins the data sheets' pin configurations show.
TEST(ChipPinsTest, ThePackagesAreTheDataSheets) {
  struct Pin {
    const char* device;
    int number;
    const char* name;
    const char* functions;
  };
  const Pin pins[] = {
      {"M32", 1, "PB0", "T0/XCK"},     {"M32", 4, "PB3", "OC0/AIN1"},
      {"M32", 9, "RESET", ""},         {"M32", 21, "PD7", "OC2"},
      {"M32", 25, "PC3", "TMS"},       {"M32", 28, "PC6", "TOSC1"},
      {"M32", 32, "AREF", ""},         {"M32", 40, "PA0", "ADC0"},
      {"M16", 3, "PB2", "INT2/AIN0"},  {"M8", 1, "PC6", "RESET"},
      {"M8", 9, "PB6", "XTAL1/TOSC1"}, {"M8", 11, "PD5", "T1"},
      {"M8", 16, "PB2", "OC1B/SS"},    {"M8", 21, "AREF", ""},
      {"M8", 22, "GND", ""},           {"M8", 28, "PC5", "ADC5/SCL"},
  };
  for (const Pin& p : pins) {
    std::vector<ChipPin> package = EmptyPackage(DeviceOf(p.device));
    EXPECT_EQ(package.size(), std::string(p.device) == "M8" ? 28u : 40u);
    const ChipPin& pin = package.at(static_cast<std::size_t>(p.number - 1));
    EXPECT_EQ(pin.number, p.number);
    EXPECT_EQ(pin.name, p.name) << p.device << " " << p.number;
    EXPECT_EQ(pin.functions, p.functions) << p.device << " " << p.number;
    EXPECT_EQ(pin.port.has_value(), pin.name[0] == 'P') << p.device << " " << p.number;
  }
}

struct Config {
  Workbench bench;
  explicit Config(const std::string& device) { bench.PickDevice(device); }
  Page& page(PageId id) { return bench.dialog.page(id); }
  void Ddr(int port, int bit) {
    auto reg = static_cast<PortSettings::Register>(PortSettings::kDdrA + port);
    page(PageId::kPort).UserClick(PortPage::RowStart(reg) + 7 - bit);
  }
  const ChipPin& At(const CheckReport& report, int number) {
    return report.pins.at(static_cast<std::size_t>(number - 1));
  }
};

// The window's report holds exactly the CLI's findings; the pins follow the PORT page,
// the pages' claims (with the check's verdict on the pin) and the device.
TEST(ChipPinsTest, PinsFollowThePortThePagesAndTheDevice) {
  Config c("M32");
  EXPECT_TRUE(CheckWithPins(c.bench.dialog).findings.empty());
  c.bench.Use("PORT");
  c.Ddr(B, 3);
  CheckReport report = CheckWithPins(c.bench.dialog);
  ASSERT_EQ(c.At(report, 4).users.size(), 1u);
  EXPECT_EQ(c.At(report, 4).users[0].function, "PORT");
  EXPECT_EQ(c.At(report, 4).kind, PinKind::kOutput);

  // OC0 toggling on PB3, then the pin made an input: an error about pin 4.
  c.bench.Use("Timer0");
  c.page(PageId::kTimer0).UserSelect(Timer8Page::kOutputList, 1);
  c.Ddr(B, 3);
  report = CheckWithPins(c.bench.dialog);
  EXPECT_EQ(c.At(report, 4).kind, PinKind::kOutput);
  EXPECT_EQ(c.At(report, 4).users.at(0).function, "OC0");
  EXPECT_EQ(c.At(report, 4).users.at(0).page, "Timer0");
  EXPECT_EQ(c.At(report, 4).worst, FindingLevel::kError);
  ASSERT_EQ(report.findings.size(), 1u);
  EXPECT_EQ(report.findings[0].pin, (PortPin{B, 3}));
  std::vector<Finding> cli = CheckConfiguration(c.bench.dialog);
  ASSERT_EQ(cli.size(), report.findings.size());
  EXPECT_EQ(FindingLine(cli[0]), FindingLine(report.findings[0]));

  // The ADC's channel is analog, and so is AREF (its reference or capacitor).
  c.bench.Use("ADC");
  report = CheckWithPins(c.bench.dialog);
  EXPECT_EQ(c.At(report, 40).kind, PinKind::kAnalog);
  EXPECT_EQ(c.At(report, 32).kind, PinKind::kAnalog);

  // On the ATmega8 OC0 is gone, PB3 is pin 17 and an input; ADC0 is PC0, pin 23.
  c.bench.PickDevice("M8");
  report = CheckWithPins(c.bench.dialog);
  ASSERT_EQ(report.pins.size(), 28u);
  EXPECT_EQ(c.At(report, 17).name, "PB3");
  EXPECT_EQ(c.At(report, 17).kind, PinKind::kUnused);
  EXPECT_FALSE(c.At(report, 17).worst);
  EXPECT_EQ(c.At(report, 23).kind, PinKind::kAnalog);
  EXPECT_EQ(c.At(report, 21).kind, PinKind::kAnalog);
  for (const Finding& f : report.findings) EXPECT_NE(f.code, "oc-pin-input");
}

// Timer2's asynchronous clock on the ATmega8 is about TOSC1, which is XTAL1 (pin 9).
TEST(ChipPinsTest, AFindingMarksItsPin) {
  Config c("M8");
  c.bench.Use("Timer2");
  c.page(PageId::kTimer2).UserClick(Timer2Page::kAsyncCheck);
  const CheckReport report = CheckWithPins(c.bench.dialog);
  EXPECT_EQ(c.At(report, 9).kind, PinKind::kBus);
  EXPECT_TRUE(c.At(report, 9).worst.has_value());
}

}  // namespace
}  // namespace megainit::test
