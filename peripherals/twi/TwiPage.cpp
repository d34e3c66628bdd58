#include "peripherals/twi/TwiPage.h"

#include <cmath>
#include <utility>

#include "core/CrystalHz.h"
#include "core/Format.h"
#include "peripherals/twi/TwiCode.h"
#include "peripherals/twi/TwiEnglish.h"
#include "peripherals/twi/TwiRate.h"

namespace megainit {
namespace {

constexpr Translator<kTwiEnglish> Tr;

int PrescalerIndex(int p) {
  for (std::size_t i = 0; i < kTwiPrescalers.size(); ++i) {
    if (kTwiPrescalers[i] == p) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

TwiPage::TwiPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(17);  // the controls below, stored without a move
  AddCheck(kInterruptCheck, Tr("TWIE(中断使能(注:要软件清TWINT标志))[TWCR]"));
  AddCheck(kEnableCheck, Tr("TWEN(TWI使能)[TWCR]"));
  AddCheck(kAckCheck, Tr("TWEA(自动应答使能,回ACK,否则NOT ACK)[TWCR]"));
  for (int id = kFirstAddressBox; id <= kLastAddressBox; ++id) {
    AddCheck(id);
    OnClick(id, AsAction([this] { OnAddressClicked(); }));
  }
  AddLabel(kAddressLabel);
  AddCheck(kGeneralCallCheck, Tr("TWGCE(识别广播地址)[TWAR]"));
  AddList(kPrescalerList, {"1", "4", "16", "64"});
  AddLabel(kRangeLabel);
  AddEdit(kRateEdit);
  AddList(kUnitList, {"Hz", "KHz"});
  AddLabel(kResultLabel);
  OnSelect(kPrescalerList, AsAction([this] { OnPrescalerChanged(); }));
  OnSelect(kUnitList, AsAction([this] { OnUnitChanged(); }));
  OnEditChange(kRateEdit, AsAction([this] { OnRateEdited(); }));
}

// The dialog shows the page state when it is created, which runs the search once; the
// crystal notification that follows fills in the figures.
void TwiPage::Create() {
  Action action(*this);
  Select(kPrescalerList, 0);
  Select(kUnitList, kKhz);
  shownUnit_ = kKhz;
  rate_ = 1.0;
  ShowState();
  SetText(kAddressLabel, "0x00");
}

// The edit shows the rate the page holds, which runs the search for it.
void TwiPage::CommitTyping() {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  ReadControls();
  ShowState();
}

void TwiPage::ReadControls() {
  twie_ = IsChecked(kInterruptCheck);
  twen_ = IsChecked(kEnableCheck);
  twea_ = IsChecked(kAckCheck);
  twgce_ = IsChecked(kGeneralCallCheck);
  // The handlers of one action may read the edit more than once: the dialog complains once.
  rateRead_ = ReadEditNumber(kRateEdit, rate_);
}

void TwiPage::ShowState() {
  Batch batch(*this);
  SetCheck(kInterruptCheck, twie_);
  SetCheck(kEnableCheck, twen_);
  SetCheck(kAckCheck, twea_);
  SetCheck(kGeneralCallCheck, twgce_);
  ShowNumber(kRateEdit, rate_);
}

// Without a selection P stays as it was.
void TwiPage::OnPrescalerChanged() {
  int index = Selection(kPrescalerList);
  int p = TwiPrescaler(index);
  if (p != 0) prescaler_ = p;
  ShowLabel(kRangeLabel, [&] { return TwiRangeText(crystalHz_, index); });
  // Where the search cannot run, the rate line still follows the new prescaler and
  // crystal, so that it keeps showing what TWBR and TWSR will give.
  if (IsNumberBeingTyped(Text(kRateEdit)) || !SearchBitRate()) ShowRegisterRate();
}

void TwiPage::OnUnitChanged() {
  ReadControls();
  double v = rate_;
  if (IsKhz(shownUnit_)) v *= 1000.0;
  int unit = Selection(kUnitList);
  if (IsKhz(unit)) v *= 0.001;
  ParseEditNumber(Format("%.3f", v), v);  // to three decimals
  rate_ = v;
  std::string before = Text(kRateEdit);
  ShowState();
  shownUnit_ = unit;
  // The same text (a rate of 0) runs no search, but the rate line changes its unit.
  if (Text(kRateEdit) == before) OnRateEdited();
}

// A number still being typed ("12.", "2.5e") is left alone until a digit follows.
void TwiPage::OnRateEdited() {
  if (IsNumberBeingTyped(Text(kRateEdit))) return;
  if (!SearchBitRate()) ShowRegisterRate();
}

// Reads the controls and searches for the wanted rate; false, with nothing changed,
// when the edit holds no usable rate (0, a negative or not a number).
bool TwiPage::SearchBitRate() {
  ReadControls();
  if (!rateRead_ || rate_ == 0) return false;
  bool khz = IsKhz(Selection(kUnitList));
  double wanted = khz ? rate_ * 1000.0 : rate_;
  std::optional<TwiRateMatch> match = SearchTwiBitRate(crystalHz_, prescaler_, wanted);
  if (!match) return false;
  ShowLabel(kResultLabel, [&] { return TwiNearestRateText(*match, khz); });
  twbr_ = match->twbr;
  return true;
}

// The rate that the page's TWBR and prescaler give, without a wanted rate to compare.
void TwiPage::ShowRegisterRate() {
  SetText(kResultLabel,
          TwiRateText(TwiBitRate(crystalHz_, twbr_, prescaler_), IsKhz(Selection(kUnitList))));
}

void TwiPage::OnAddressClicked() {
  address_ = 0;
  for (int id = kFirstAddressBox; id <= kLastAddressBox; ++id) {
    if (IsChecked(id)) address_ |= 0x80 >> (id - kFirstAddressBox);
  }
  SetText(kAddressLabel, Format("0x%02x", address_));
}

void TwiPage::OnCrystalChanged(double mhz) {
  Action action(*this);
  crystalHz_ = CrystalHz(mhz);
  OnPrescalerChanged();
}

TwiSettings TwiPage::GetSettings() {
  Action action(*this);
  ReadControls();
  TwiSettings s;
  // Without a selection the page goes on with the prescaler it had, and so does the code.
  int index = Selection(kPrescalerList);
  s.prescaler = index >= 0 ? index : PrescalerIndex(prescaler_);
  s.twbr = twbr_;
  s.rate = rate_;
  s.unit = Selection(kUnitList);
  s.twar = address_ | (twgce_ ? 1 : 0);
  s.twea = twea_ ? 1 : 0;
  s.twen = twen_ ? 1 : 0;
  s.twie = twie_ ? 1 : 0;
  return s;
}

// TWBR is kept as the register holds it, so that a loaded value the search does not
// replace shows the rate the code will give.
void TwiPage::SetSettings(const TwiSettings& s) {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  twbr_ = s.twbr & 0xFF;
  // A prescaler index no item stands for leaves the page on the prescaler it had, which
  // it saves: the list shows that one.
  bool item = s.prescaler >= 0 && s.prescaler < static_cast<int>(kTwiPrescalers.size());
  Select(kPrescalerList, item ? s.prescaler : PrescalerIndex(prescaler_));
  rate_ = s.rate;
  Select(kUnitList, s.unit);
  shownUnit_ = s.unit;
  twea_ = s.twea != 0;
  twen_ = s.twen != 0;
  twie_ = s.twie != 0;
  twgce_ = (s.twar & 0x01) != 0;
  for (int id = kFirstAddressBox; id <= kLastAddressBox; ++id) {
    SetCheck(id, (s.twar & (0x80 >> (id - kFirstAddressBox))) != 0);
  }
  ShowState();
  OnPrescalerChanged();
  OnAddressClicked();
}

CodeFragment TwiPage::GenerateCode(const Device& /*device*/) {
  return GenerateTwiCode(GetSettings());
}

}  // namespace megainit
