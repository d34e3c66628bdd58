#include "check/PinClaims.h"

#include "peripherals/adc/AdcCode.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorCode.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer1/Timer1Mode.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/timer8/Timer8Texts.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit {
namespace {

class Claims {
 public:
  Claims(MainDialog& dialog, std::vector<PinClaim>& out) : dialog_(dialog), out_(out) {}

  void Add(PinFunction function, PinNeed need, PageId page, int control,
           const char* code = "oc-pin-input") {
    if (auto pin = PinOf(function, dialog_.CurrentDevice())) {
      out_.push_back({function, *pin, need, page, control, code});
    }
  }
  const Device& device() const { return dialog_.CurrentDevice(); }

 private:
  MainDialog& dialog_;
  std::vector<PinClaim>& out_;
};

// An 8-bit timer's compare output drives its pin: in the non-PWM modes for every
// action but "disconnected", in the PWM modes for the clear and set actions (action 1
// is reserved there and leaves the pin to the port).
bool CompareOutputDrives(int mode, int action) {
  if (action <= 0 || action > 3) return false;
  return !IsPwmMode(mode) || action >= 2;
}

void Timer0Claims(MainDialog& dialog, Claims& claims) {
  Timer0Settings s = Timer0Settings::Unpack(dialog.page(PageId::kTimer0).SettingsRecord());
  if (claims.device().hasTimer0Compare && CompareOutputDrives(s.mode, s.outputAction)) {
    claims.Add(PinFunction::kOc0, PinNeed::kOutput, PageId::kTimer0, Timer8Page::kOutputList);
  }
  if (s.clockSource == 6 || s.clockSource == 7) {
    claims.Add(PinFunction::kT0, PinNeed::kInput, PageId::kTimer0, Timer8Page::kClockList);
  }
}

void Timer2Claims(MainDialog& dialog, Claims& claims) {
  Timer2Settings s = Timer2Settings::Unpack(dialog.page(PageId::kTimer2).SettingsRecord());
  if (CompareOutputDrives(s.mode, s.outputAction)) {
    claims.Add(PinFunction::kOc2, PinNeed::kOutput, PageId::kTimer2, Timer8Page::kOutputList);
  }
  if (s.async != 0) {
    claims.Add(PinFunction::kTosc1, PinNeed::kTaken, PageId::kTimer2, Timer2Page::kAsyncCheck);
    claims.Add(PinFunction::kTosc2, PinNeed::kTaken, PageId::kTimer2, Timer2Page::kAsyncCheck);
  }
}

// Timer1's compare outputs as the data sheet's COM1x tables have them: action 1 toggles
// OC1A in the non-PWM modes and in WGM 9, 11 and 15 only, OC1B in the non-PWM modes only;
// actions 2 and 3 drive the pin in every mode.
bool Timer1OutputDrives(int mode, int action, bool channelA) {
  if (action == 2 || action == 3) return true;
  if (action != 1) return false;
  bool pwm = timer1::IsFixedTopPwm(mode) || (mode >= 8 && mode <= 11) || mode == 14 || mode == 15;
  if (!pwm) return true;
  return channelA && (mode == 9 || mode == 11 || mode == 15);
}

void Timer1Claims(MainDialog& dialog, Claims& claims) {
  Timer1Settings s = Timer1Settings::Unpack(dialog.page(PageId::kTimer1).SettingsRecord());
  if (Timer1OutputDrives(s.mode, s.outputA, true)) {
    claims.Add(PinFunction::kOc1a, PinNeed::kOutput, PageId::kTimer1, Timer1Page::kOutputAList);
  }
  if (Timer1OutputDrives(s.mode, s.outputB, false)) {
    claims.Add(PinFunction::kOc1b, PinNeed::kOutput, PageId::kTimer1, Timer1Page::kOutputBList);
  }
  if (s.clockSource == 6 || s.clockSource == 7) {
    claims.Add(PinFunction::kT1, PinNeed::kInput, PageId::kTimer1, Timer1Page::kClockList);
  }
  // Where ICR1 is TOP the capture input is off; elsewhere its interrupt reads ICP1.
  if (s.ticie1 != 0 && !timer1::HasTopInIcr1(s.mode)) {
    claims.Add(PinFunction::kIcp1, PinNeed::kInput, PageId::kTimer1, Timer1Page::kTicie1Check);
  }
}

void ExtIntClaims(MainDialog& dialog, Claims& claims) {
  ExtIntSettings s = ExtIntSettings::Unpack(dialog.page(PageId::kExtInt).SettingsRecord());
  if (s.int0 != 0)
    claims.Add(PinFunction::kInt0, PinNeed::kInput, PageId::kExtInt, ExtIntPage::kInt0List);
  if (s.int1 != 0)
    claims.Add(PinFunction::kInt1, PinNeed::kInput, PageId::kExtInt, ExtIntPage::kInt1List);
  if (s.int2 != 0)
    claims.Add(PinFunction::kInt2, PinNeed::kInput, PageId::kExtInt, ExtIntPage::kInt2List);
}

// The pins of the channel adc_init selects, whether or not the converter is enabled yet.
void AdcClaims(MainDialog& dialog, Claims& claims) {
  AdcSettings s = AdcSettings::Unpack(dialog.page(PageId::kAdc).SettingsRecord());
  AdcPins pins =
      AdcPinsOf(AdcListIndex(s.channel, AdcChannelItems(claims.device())), claims.device());
  // An offset measurement reads one pin as both inputs.
  int negative = pins.negative == pins.positive ? -1 : pins.negative;
  for (int pin : {pins.positive, negative}) {
    if (pin >= 0) {
      claims.Add(AdcChannelPin(pin), PinNeed::kAnalog, PageId::kAdc, AdcPage::kChannelList);
    }
  }
}

// A comparator that is not disabled reads AIN0 (unless the band-gap replaces it) and
// AIN1 or the ADC channel the multiplexer selects.
void ComparatorClaims(MainDialog& dialog, Claims& claims) {
  ComparatorSettings s =
      ComparatorSettings::Unpack(dialog.page(PageId::kComparator).SettingsRecord());
  if (s.disabled != 0) return;
  if (s.bandGap == 0) {
    claims.Add(PinFunction::kAin0, PinNeed::kAnalog, PageId::kComparator,
               ComparatorPage::kBandGapCheck);
  }
  int channel = ComputeComparatorRegisters(s).adcChannel;
  claims.Add(channel < 0 ? PinFunction::kAin1 : AdcChannelPin(channel), PinNeed::kAnalog,
             PageId::kComparator, ComparatorPage::kNegativeInputList);
}

// With TWEN the TWI takes SCL and SDA over from the port.
void TwiClaims(MainDialog& dialog, Claims& claims) {
  TwiSettings s = TwiSettings::Unpack(dialog.page(PageId::kTwi).SettingsRecord());
  if (s.twen == 0) return;
  claims.Add(PinFunction::kScl, PinNeed::kTaken, PageId::kTwi, TwiPage::kEnableCheck);
  claims.Add(PinFunction::kSda, PinNeed::kTaken, PageId::kTwi, TwiPage::kEnableCheck);
}

// An enabled SPI: the master drives SCK and MOSI through the port and reads MISO; the
// slave's SCK, MOSI and SS are inputs whatever the port says, and it drives MISO only
// where the port makes it an output. (SS of a master is a rule of its own.)
void SpiClaims(MainDialog& dialog, Claims& claims) {
  SpiSettings s = SpiSettings::Unpack(dialog.page(PageId::kSpi).SettingsRecord());
  if (s.spiEnable == 0) return;
  PageId spi = PageId::kSpi;
  if (s.role != 0) {
    claims.Add(PinFunction::kSck, PinNeed::kOutput, spi, SpiPage::kMasterRadio, "spi-pin-input");
    claims.Add(PinFunction::kMosi, PinNeed::kOutput, spi, SpiPage::kMasterRadio, "spi-pin-input");
    claims.Add(PinFunction::kMiso, PinNeed::kTaken, spi, SpiPage::kMasterRadio);
    return;
  }
  claims.Add(PinFunction::kMiso, PinNeed::kOutputIf, spi, SpiPage::kSlaveRadio, "spi-pin-input");
  for (PinFunction f : {PinFunction::kSck, PinFunction::kMosi, PinFunction::kSs}) {
    claims.Add(f, PinNeed::kTaken, spi, SpiPage::kSlaveRadio);
  }
}

// The receiver and transmitter take RXD and TXD over; synchronous mode uses XCK.
void UsartClaims(MainDialog& dialog, Claims& claims) {
  UsartSettings s = UsartSettings::Unpack(dialog.page(PageId::kUsart).SettingsRecord());
  PageId usart = PageId::kUsart;
  if (s.rxen != 0) claims.Add(PinFunction::kRxd, PinNeed::kTaken, usart, UsartPage::kRxenCheck);
  if (s.txen != 0) claims.Add(PinFunction::kTxd, PinNeed::kTaken, usart, UsartPage::kTxenCheck);
  if (s.mode != 0) claims.Add(PinFunction::kXck, PinNeed::kTaken, usart, UsartPage::kModeList);
}

struct PageClaims {
  PageId page;
  void (*collect)(MainDialog&, Claims&);
};

constexpr PageClaims kPageClaims[] = {
    {PageId::kTimer0, Timer0Claims}, {PageId::kTimer1, Timer1Claims},
    {PageId::kTimer2, Timer2Claims}, {PageId::kExtInt, ExtIntClaims},
    {PageId::kAdc, AdcClaims},       {PageId::kComparator, ComparatorClaims},
    {PageId::kTwi, TwiClaims},       {PageId::kSpi, SpiClaims},
    {PageId::kUsart, UsartClaims},
};

}  // namespace

bool PageInUse(MainDialog& dialog, PageId page) {
  int field = RowOf(page).makeField;
  return field != kNoMakeField &&
         dialog.function().GetSettings().InUse(static_cast<std::size_t>(field));
}

std::vector<PinClaim> CollectPinClaims(MainDialog& dialog) {
  std::vector<PinClaim> out;
  Claims claims(dialog, out);
  for (const PageClaims& p : kPageClaims) {
    if (PageInUse(dialog, p.page)) p.collect(dialog, claims);
  }
  return out;
}

}  // namespace megainit
