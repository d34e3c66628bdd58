// The configuration check on the analog pins the ADC and comparator pages read: no
// output and no pull-up there, and no pin read by both pages at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "check/ConfigCheck.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "peripherals/port/PortPage.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// Checks the findings that CheckConfiguration gives for pins read as analog inputs. Each case
// shapes a fresh Analog bench with clicks on the port, ADC and comparator pages, and the test
// compares the findings with the expected lines, order included. Cases without expected lines
// matter as much as the others: they show that pins which are not read raise nothing. The letters
// here are port offsets that Box adds to the first register of a kind.
constexpr int A = 0, B = 1, C = 2, D = 3;

// A bench for one device with the port page in use. The device is picked in the constructor,
// before a case chooses a channel, because a later change would reset the ADC to ADC0.
struct Analog {
  Workbench bench;
  explicit Analog(const std::string& device) {
    bench.PickDevice(device);
    bench.Use("PORT");
  }
  Page& page(PageId id) { return bench.dialog.page(id); }
  // Relies on the registers of one kind following each other from port A to D, and on a row
  // showing bit 7 first. PullUp(D, 6) is therefore box 1 in the row of kPortA + 3.
  void Box(PortSettings::Register first, int port, int bit) {
    auto reg = static_cast<PortSettings::Register>(first + port);
    page(PageId::kPort).UserClick(PortPage::RowStart(reg) + 7 - bit);
  }
  void Output(int port, int bit) { Box(PortSettings::kDdrA, port, bit); }
  // Sets the PORT bit alone; it acts as a pull-up because the pin stays an input.
  void PullUp(int port, int bit) { Box(PortSettings::kPortA, port, bit); }
  void Adc(int channel) {
    bench.Use("ADC");
    page(PageId::kAdc).UserSelect(AdcPage::kChannelList, channel);
  }
  // Item 0 is the AIN1 pin and item n is ADC channel n - 1, so item 5 reads ADC4.
  void Comparator(int negativeInput) {
    bench.Use("模拟比较器");
    page(PageId::kComparator).UserSelect(ComparatorPage::kNegativeInputList, negativeInput);
  }
};

struct Case {
  const char* name;
  const char* device;
  std::function<void(Analog&)> shape;
  std::vector<std::string> expected;  // finding lines without their messages
};

const Case kCases[] = {
    {"adcInputIsOutput",
     "M32",
     [](Analog& a) {
       a.Adc(3);
       a.Output(A, 3);
     },
     {"warning\tanalog-pin-output\tADC\t1005\t"}},
    {"adcInputPulledUp",
     "M16",
     [](Analog& a) {
       a.Adc(7);
       a.PullUp(A, 7);
     },
     {"warning\tanalog-pullup\tADC\t1005\t"}},
    {"adcInputClean",
     "M32",
     [](Analog& a) {
       // The outputs and pull-ups sit on the neighbours of ADC3, which an error of one in the bit
       // number would report.
       a.Adc(3);
       a.Output(A, 2);
       a.PullUp(A, 4);
     },
     {}},
    // ADC3 against ADC2: both pins are inputs of the pair.
    {"differentialNegativeIsOutput",
     "M32",
     [](Analog& a) {
       a.Adc(13);
       a.Output(A, 2);
     },
     {"warning\tanalog-pin-output\tADC\t1005\t"}},
    {"bandGapReadsNoPin",
     "M32",
     [](Analog& a) {
       a.Adc(30);
       for (int bit = 0; bit < 8; ++bit) a.Output(A, bit);
     },
     {}},
    {"m8AdcOnPortC",
     "M8",
     [](Analog& a) {
       // The ATmega8 has its ADC inputs on port C.
       a.Adc(2);
       a.Output(C, 2);
     },
     {"warning\tanalog-pin-output\tADC\t1005\t"}},
    {"m8BandGapReadsNoPin",
     "M8",
     [](Analog& a) {
       a.Adc(14);
       a.Output(C, 0);
     },
     {}},
    {"comparatorPinsOnM8",
     "M8",
     [](Analog& a) {
       // On the ATmega8 the comparator reads AIN0 on PD6 and AIN1 on PD7, so each pin brings its
       // own finding.
       a.Comparator(0);
       a.PullUp(D, 6);
       a.Output(D, 7);
     },
     {"warning\tanalog-pullup\t模拟比较器\t1007\t",
      "warning\tanalog-pin-output\t模拟比较器\t1005\t"}},
    {"bandGapFreesAin0",
     "M32",
     [](Analog& a) {
       // With the band gap as positive input, AIN0 on PB2 is free for other use.
       a.Comparator(0);
       a.page(PageId::kComparator).UserClick(ComparatorPage::kBandGapCheck);
       a.Output(B, 2);
     },
     {}},
    {"disabledComparatorReadsNothing",
     "M32",
     [](Analog& a) {
       a.Comparator(0);
       a.page(PageId::kComparator).UserClick(ComparatorPage::kDisableCheck);
       a.Output(B, 2);
       a.Output(B, 3);
     },
     {}},
    {"comparatorOnAnAdcChannel",
     "M32",
     [](Analog& a) {
       a.Comparator(5);
       a.Output(A, 4);
     },
     {"warning\tanalog-pin-output\t模拟比较器\t1005\t"}},
    {"bothPagesOnOnePin",
     "M16",
     [](Analog& a) {
       // Comparator item 3 is ADC2, the pin the ADC page reads as well; the finding is listed
       // under the comparator.
       a.Adc(2);
       a.Comparator(3);
     },
     {"warning\tpin-conflict\t模拟比较器\t1005\t"}},
};

class AdcPinCheck : public testing::TestWithParam<Case> {};

TEST_P(AdcPinCheck, Findings) {
  const Case& c = GetParam();
  Analog analog(c.device);
  c.shape(analog);
  std::vector<std::string> lines;
  for (const Finding& f : CheckConfiguration(analog.bench.dialog)) {
    std::string line = FindingLine(f);
    // Cuts the message off after the last tab and keeps that tab, so messages can be reworded
    // without touching the cases.
    lines.push_back(line.substr(0, line.rfind('\t') + 1));
    // The comparison below no longer sees the message, so an empty one has to be caught here.
    EXPECT_FALSE(f.message.empty());
  }
  EXPECT_EQ(lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdcPinCheck, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace megainit::test
