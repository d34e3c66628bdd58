/*
 * Runs the ADC settings page: it fills the controls, shows for each list choice the C statement
 * that makes it, and turns the page state into a settings record or generated code. List and radio
 * handlers copy a choice into the state at once, while check boxes and the voltage edit are read
 * by ReadControls when a method needs them. GetSettings therefore reads the controls before it
 * fills the record. SetSettings goes the other way and must show the loaded state before it runs
 * the reference step, which reads the controls back.
 */
#include "peripherals/adc/AdcPage.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "core/CoreEnglish.h"
#include "core/Format.h"
#include "core/LanguageTables.h"
#include "peripherals/adc/AdcClock.h"
#include "peripherals/adc/AdcCode.h"
#include "peripherals/adc/AdcEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kAdcEnglish> Tr;

// This is the Chinese key, not the text to show; each use passes it through Tr to get the current
// language.
constexpr const char* kNoChoice = "请选择";
// Choosing AVCC puts this value into the voltage edit, where the user can still type the real
// supply voltage over it.
constexpr double kAvccVolts = 5.0;
constexpr double kInternalVolts = 2.56;

// The order is the reference index: kReferenceStatements and the switch in OnReferenceSelected
// count the same way.
std::vector<std::string> ReferenceItems() {
  return TextList({Tr("AREF (外部参考电压)"), Tr("AVCC (ADC电源电压)"), Tr("内部2.56V参考电压")});
}
// Bits 7 and 6 of ADMUX select the reference: 00 AREF, 01 AVCC, 11 internal. The AVCC statement
// has to clear bit 7 as well as set bit 6, because the internal reference may have been set
// before; the lower six bits stay as they are.
const std::vector<std::string> kReferenceStatements{
    "ADMUX&=~(BIT(7)|BIT(6));", "ADMUX=(ADMUX & 0x7f)|BIT(6);", "ADMUX|=BIT(7)|BIT(6);"};
// An item's position is its trigger code, which TriggerStatement moves into the top three bits of
// SFIOR, so the order must not change.
std::vector<std::string> TriggerItems() {
  return TextList({Tr("连续转换模式"), Tr("模拟比较器"), Tr("外部中断0"), Tr("T0  比较匹配"),
                   Tr("T0  溢出"), Tr("T1  比较匹配B"), Tr("T1  溢出"), Tr("T1  捕捉")});
}
// Item i divides by 2^(i + 1), so index 6 stands for 128.
const std::vector<std::string> kPrescalerItems{"2", "4", "8", "16", "32", "64", "128"};

std::vector<std::string> SingleChannelItems() {
  return TextList({Tr("ADC0 单通道输入"), Tr("ADC1 单通道输入"), Tr("ADC2 单通道输入"),
                   Tr("ADC3 单通道输入"), Tr("ADC4 单通道输入"), Tr("ADC5 单通道输入"),
                   Tr("ADC6 单通道输入"), Tr("ADC7 单通道输入")});
}
// These 22 pairs take channel codes 8 to 29 because they follow the eight single inputs. The ninth
// entry, ADC0(+) ADC1(-) at 1x, is thus code 16.
std::vector<std::string> DifferentialItems() {
  return TextList({Tr("ADC0(正) ADC0(负) (10x)   调零"), Tr("ADC1(正) ADC0(负) (10x)   差分"),
                   Tr("ADC0(正) ADC0(负) (200x)  调零"), Tr("ADC1(正) ADC0(负) (200x)  差分"),
                   Tr("ADC2(正) ADC2(负) (10x)   调零"), Tr("ADC3(正) ADC2(负) (10x)   差分"),
                   Tr("ADC2(正) ADC2(负) (200x)  调零"), Tr("ADC3(正) ADC2(负) (200x)  差分"),
                   Tr("ADC0(正) ADC1(负) (1x)    差分"), Tr("ADC1(正) ADC1(负) (1x)    调零"),
                   Tr("ADC2(正) ADC1(负) (1x)    差分"), Tr("ADC3(正) ADC1(负) (1x)    差分"),
                   Tr("ADC4(正) ADC1(负) (1x)    差分"), Tr("ADC5(正) ADC1(负) (1x)    差分"),
                   Tr("ADC6(正) ADC1(负) (1x)    差分"), Tr("ADC7(正) ADC1(负) (1x)    差分"),
                   Tr("ADC0(正) ADC2(负) (1x)    差分"), Tr("ADC1(正) ADC2(负) (1x)    差分"),
                   Tr("ADC2(正) ADC2(负) (1x)    调零"), Tr("ADC3(正) ADC2(负) (1x)    差分"),
                   Tr("ADC4(正) ADC2(负) (1x)    差分"), Tr("ADC5(正) ADC2(负) (1x)    差分")});
}
// These come last in both lists: codes 30 and 31 with differential inputs, 14 and 15 without.
std::vector<std::string> FixedInputItems() {
  return TextList({Tr("1.22V       (基准电压)"), "0V (GND)"});
}

constexpr const char* kRightLayout =
    "ADCH:   --   --   --   --   --   --  ADC9 ADC8\r\nADCL:  ADC7 ADC6 ADC5 ADC4 ADC3 ADC2 ADC1 "
    "ADC0";
constexpr const char* kLeftLayout =
    "ADCH:  ADC9 ADC8  ADC7 ADC6 ADC5 ADC4 ADC3 ADC2\r\nADCL:  ADC1 ADC0   --   --   --   --   --  "
    " --  ";

// Joins the parts so that an item's position equals its channel code: 8 + 22 + 2 = 32 items with
// differential inputs, 8 + 6 + 2 = 16 without.
std::vector<std::string> ChannelItemsOf(bool differential) {
  std::vector<std::string> items = SingleChannelItems();
  // The six reserved items fill codes 8 to 13, so that the band-gap and GND still land on 14 and
  // 15.
  std::vector<std::string> pairs =
      differential ? DifferentialItems() : std::vector<std::string>(6, Tr("保留"));
  std::vector<std::string> fixed = FixedInputItems();
  items.reserve(items.size() + pairs.size() + fixed.size());
  items.insert(items.end(), std::make_move_iterator(pairs.begin()),
               std::make_move_iterator(pairs.end()));
  items.insert(items.end(), std::make_move_iterator(fixed.begin()),
               std::make_move_iterator(fixed.end()));
  return items;
}

// The channel lists of a chip without and with the differential inputs.
std::vector<std::string> SingleEndedChannelItems() {
  return ChannelItemsOf(false);
}
// BuiltInEachLanguage takes its builder as a template argument, hence one function without
// parameters for each kind of chip.
std::vector<std::string> DifferentialChannelItems() {
  return ChannelItemsOf(true);
}

const std::vector<std::string>& ChannelItems(const Device& device) {
  return device.HasDifferentialAdc() ? BuiltInEachLanguage<DifferentialChannelItems>()
                                     : BuiltInEachLanguage<SingleEndedChannelItems>();
}

// An index without an item gives the "choose" text here, whereas the generated code falls back to
// the first item.
std::string ReferenceStatement(int index) {
  return index >= 0 && index < kAdcReferenceItems
             ? kReferenceStatements[static_cast<std::size_t>(index)]
             : Tr(kNoChoice);
}

// The mask 0xe0 keeps the reference and adjustment bits and replaces the five channel bits; index
// 17 gives "|0x11".
std::string ChannelStatement(int index) {
  if (index == 0) return "ADMUX=(ADMUX & 0xe0);";
  // The limit is the five-bit channel field, not the length of the current chip's list.
  if (index < 0 || index > 31) return Tr(kNoChoice);
  return Format("ADMUX=(ADMUX & 0xe0)|0x%02x;", static_cast<unsigned>(index));
}

// The mask 0x0f keeps the low half of SFIOR, which does not belong to the trigger choice.
std::string TriggerStatement(int index) {
  if (index == 0) return "SFIOR=(SFIOR & 0x0f);";
  if (index < 0 || index >= kAdcTriggerItems) return Tr(kNoChoice);
  // Multiplying by 0x20 shifts the index to bits 7 to 5: index 3 gives 0x60, and the last index,
  // 7, gives 0xe0.
  return Format("SFIOR=(SFIOR & 0x0f)|0x%02x;", static_cast<unsigned>(index * 0x20));
}

// The register code is one above the index, so index 6 (128) writes 7. It stays a single digit,
// which the "0x0%d" form relies on, and 0xf8 keeps the other five bits of ADCSRA.
std::string PrescalerStatement(int index) {
  if (index < 0 || index >= kAdcPrescalerItems) return Tr(kNoChoice);
  return Format("ADCSRA=(ADCSRA & 0xf8)|0x0%d;", index + 1);
}

}  // namespace

AdcPage::AdcPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(20);  // the controls below, stored without a move
  AddList(kReferenceList, ReferenceItems());
  AddEdit(kVoltageEdit);
  AddEdit(kReferenceBox, /*readOnly=*/true);
  // The ATmega32 list stands until OnDeviceChanged puts in the list of another chip.
  AddList(kChannelList, ChannelItems(Atmega32()));
  AddEdit(kChannelBox, /*readOnly=*/true);
  // The list starts disabled to match autoTrigger_, which starts at 0; OnAutoTriggerClicked and
  // SetSettings switch it later.
  AddList(kTriggerList, TriggerItems()).enabled = false;
  AddEdit(kTriggerBox, /*readOnly=*/true);
  AddList(kPrescalerList, kPrescalerItems);
  AddEdit(kPrescalerBox, /*readOnly=*/true);
  AddLabel(kClockLabel);
  AddCheck(kLeftRadio, Tr("左"), /*radioGroup=*/1);
  AddCheck(kRightRadio, Tr("右              "), /*radioGroup=*/1);
  AddLabel(kLayoutLabel, kRightLayout);
  AddCheck(kEnableCheck, Tr("ADCEN(ADC使能)"));
  AddCheck(kStartCheck, Tr("ADSC(ADC转换启动)"));
  AddCheck(kAutoTriggerCheck, Tr("ADATE(自动触发使能)"));
  AddCheck(kInterruptCheck, Tr("ADIE(允许中断)"));
  AddEdit(kStartHint, /*readOnly=*/true);
  AddEdit(kSleepHint, /*readOnly=*/true, /*multiline=*/true);
  AddEdit(kPollHint, /*readOnly=*/true);

  OnSelect(kReferenceList, [this] { OnReferenceSelected(); });
  OnSelect(kChannelList, [this] { OnChannelSelected(); });
  OnSelect(kPrescalerList, [this] { OnPrescalerSelected(); });
  OnSelect(kTriggerList, [this] { OnTriggerSelected(); });
  // The radio buttons set leftAdjust_ here, and ReadControls does not read them, so a click must
  // reach this handler for the record to follow it.
  OnClick(kLeftRadio, [this] {
    leftAdjust_ = 1;
    ShowAdjustment();
  });
  OnClick(kRightRadio, [this] {
    leftAdjust_ = 0;
    ShowAdjustment();
  });
  OnClick(kAutoTriggerCheck, [this] { OnAutoTriggerClicked(); });
}

// The dialog shows the page state before its first handler runs, so the voltage edit
// holds a number when the reference step reads it.
void AdcPage::Create() {
  ShowChecksAndVoltage();
  for (int list : {kReferenceList, kChannelList, kPrescalerList, kTriggerList}) Select(list, 0);
  OnReferenceSelected();
  OnChannelSelected();
  OnPrescalerSelected();
  OnTriggerSelected();
  SetCheck(kRightRadio, true);
  SetText(kStartHint, Tr("ADCSRA|=BIT(ADSC);或使用带噪声抑制模式,如:"));
  SetText(kSleepHint, "SEI();\r\nMCUCR|=0x90;\r\nasm(\"SLEEP\");\r\nNOP();\r\n");
  SetText(kPollHint, "while(!(ADCSRA & BIT(ADIF)));");
}

// A voltage text that is not a finite number is reported and the voltage stays; the
// check boxes are read all the same, so the code never drops a tick the page shows.
void AdcPage::ReadControls() {
  autoTrigger_ = IsChecked(kAutoTriggerCheck) ? 1 : 0;
  enable_ = IsChecked(kEnableCheck) ? 1 : 0;
  interrupt_ = IsChecked(kInterruptCheck) ? 1 : 0;
  // A separate variable keeps voltage_ untouched when the text cannot be used. The edit is not
  // rewritten here, so a bad text is reported again at the next read unless something has replaced
  // it.
  double volts = 0;
  if (ParseEditNumber(Text(kVoltageEdit), volts) && std::isfinite(volts)) {
    voltage_ = volts;
  } else {
    prompter().ShowMessage(CoreTr(kNotANumberText), kNotANumberCaption);
  }
  startConversion_ = IsChecked(kStartCheck) ? 1 : 0;
}

// Rewriting the edit from voltage_ replaces a rejected text with the last good number and brings
// an accepted one into the standard form.
void AdcPage::CommitTyping() {
  ReadControls();
  SetText(kVoltageEdit, FormatEditNumber(voltage_));
}

void AdcPage::ShowChecksAndVoltage() {
  Batch batch(*this);
  SetCheck(kAutoTriggerCheck, autoTrigger_ != 0);
  SetCheck(kEnableCheck, enable_ != 0);
  SetCheck(kInterruptCheck, interrupt_ != 0);
  SetCheck(kStartCheck, startConversion_ != 0);
  SetText(kVoltageEdit, FormatEditNumber(voltage_));
}

// The AREF voltage is kept while another reference is chosen and comes back with AREF.
// Only a voltage shown for AREF is kept: leaving AVCC or the internal reference for the
// internal one keeps the AREF voltage remembered before.
void AdcPage::OnReferenceSelected() {
  // The typed voltage must reach voltage_ before the switch below, which may save it and then
  // overwrites it.
  ReadControls();
  int index = Selection(kReferenceList);
  switch (index) {
    case 0:
      voltage_ = savedExternalVoltage_;
      break;
    case 1:
      voltage_ = kAvccVolts;
      break;
    case 2:
      // The test uses shownReference_ because SetSettings has already put the new choice into
      // reference_ by now. With 3.3 typed for AREF, choosing the internal reference saves 3.3 and
      // shows 2.56, and going back to AREF restores 3.3.
      if (shownReference_ == 0) savedExternalVoltage_ = voltage_;
      voltage_ = kInternalVolts;
      break;
    // An index outside the list leaves the voltage as it was.
    default:
      break;
  }
  reference_ = index;
  shownReference_ = index;
  SetText(kReferenceBox, ReferenceStatement(index));
  ShowNumber(kVoltageEdit, voltage_);
}

void AdcPage::OnChannelSelected() {
  channel_ = Selection(kChannelList);
  ShowChannelStatement();
}

void AdcPage::OnPrescalerSelected() {
  prescaler_ = Selection(kPrescalerList);
  ShowPrescaler();
}

void AdcPage::OnTriggerSelected() {
  trigger_ = Selection(kTriggerList);
  ShowTriggerStatement();
}

// Only the list's enabled state changes; trigger_ keeps its choice, so ticking the box again finds
// the same source.
void AdcPage::OnAutoTriggerClicked() {
  ReadControls();
  Enable(kTriggerList, IsChecked(kAutoTriggerCheck));
}

// The box follows the list's selection rather than channel_, and ShowTriggerStatement does the
// same for its list.
void AdcPage::ShowChannelStatement() {
  SetText(kChannelBox, ChannelStatement(Selection(kChannelList)));
}

void AdcPage::ShowTriggerStatement() {
  SetText(kTriggerBox, TriggerStatement(Selection(kTriggerList)));
}

// The clock message follows the prescaler adc_init writes, also for an index that no
// item stands for.
void AdcPage::ShowPrescaler() {
  SetText(kPrescalerBox, PrescalerStatement(Selection(kPrescalerList)));
  // The function reads crystalHz_ and prescaler_ from the page when it is called, so it holds no
  // copies that could grow old.
  ShowLabel(kClockLabel, [this] { return AdcClockMessage(crystalHz_, prescaler_); });
}

// Sets both buttons and the layout text from leftAdjust_ so that the three agree; any value but 0
// counts as left.
void AdcPage::ShowAdjustment() {
  SetCheck(kLeftRadio, leftAdjust_ != 0);
  SetCheck(kRightRadio, leftAdjust_ == 0);
  SetText(kLayoutLabel, leftAdjust_ != 0 ? kLeftLayout : kRightLayout);
}

// Just the check boxes and the voltage are read afresh; the list indexes and the adjustment come
// from the state that the handlers and SetSettings keep.
AdcSettings AdcPage::GetSettings() {
  ReadControls();
  AdcSettings s;
  s.autoTrigger = autoTrigger_;
  s.enable = enable_;
  s.interrupt = interrupt_;
  s.startConversion = startConversion_;
  s.leftAdjust = leftAdjust_;
  s.channel = channel_;
  s.reference = reference_;
  s.trigger = trigger_;
  s.prescaler = prescaler_;
  s.voltage = voltage_;
  return s;
}

void AdcPage::SetSettings(const AdcSettings& s) {
  autoTrigger_ = s.autoTrigger;
  enable_ = s.enable;
  interrupt_ = s.interrupt;
  startConversion_ = s.startConversion;
  leftAdjust_ = s.leftAdjust;
  channel_ = s.channel;
  reference_ = s.reference;
  trigger_ = s.trigger;
  prescaler_ = s.prescaler;
  // This must come before OnReferenceSelected, whose ReadControls would otherwise read the old
  // ticks back over the loaded values. The edit still gets the previous voltage here, which that
  // step may save as the AREF voltage.
  ShowChecksAndVoltage();
  Enable(kTriggerList, autoTrigger_ != 0);
  Select(kReferenceList, reference_);
  Select(kPrescalerList, prescaler_);
  Select(kTriggerList, trigger_);
  Select(kChannelList, channel_);
  OnReferenceSelected();
  // The Show methods are used instead of the handlers, so the loaded channel, prescaler and
  // trigger indexes are not replaced by what the lists report as selected.
  ShowChannelStatement();
  ShowPrescaler();
  ShowTriggerStatement();
  ShowAdjustment();
  // The loaded voltage goes in last because OnReferenceSelected sets its own: a record with AVCC
  // and 4.8 would otherwise end up with 5.0.
  voltage_ = s.voltage;
  SetText(kVoltageEdit, FormatEditNumber(voltage_));
}

// Running the prescaler step again refreshes the clock message, which depends on the crystal; it
// also takes prescaler_ from the list once more.
void AdcPage::OnCrystalChanged(double mhz) {
  crystalHz_ = CrystalHz(mhz);
  OnPrescalerSelected();
}

// The same code can mean different inputs on two chips (8 is a differential pair or reserved), so
// the choice returns to ADC0. Settings to be kept must therefore be loaded after the device is
// set.
void AdcPage::OnDeviceChanged(const Device& device) {
  SetItems(kChannelList, ChannelItems(device));
  Select(kChannelList, 0);
  OnChannelSelected();
}

// Going through GetSettings includes a voltage still being typed, and reports one that is not a
// number.
CodeFragment AdcPage::GenerateCode(const Device& device) {
  return GenerateAdcCode(GetSettings(), device);
}

}  // namespace megainit
