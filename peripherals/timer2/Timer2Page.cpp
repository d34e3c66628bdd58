#include "peripherals/timer2/Timer2Page.h"

#include <cmath>

#include "core/CrystalHz.h"
#include "core/Format.h"
#include "core/LanguageTables.h"
#include "peripherals/timer2/Timer2Code.h"
#include "peripherals/timer2/Timer2English.h"
#include "peripherals/timer2/Timer2Figures.h"
#include "peripherals/timer8/TimeUnit.h"

namespace megainit {
namespace {

constexpr Translator<kTimer2English> Tr;

Timer8Layout Timer2Layout() {
  Timer8Layout l;
  l.timer = '2';
  l.clockItems = TextList({Tr("无时钟,定时器不工作"), "1", "8", "32", "64", "128", "256", "1024"});
  l.dividers = kTimer2Dividers;
  l.normalOutputItems =
      TextList({Tr("不与OC2相连接"), Tr("匹配时OC2取反"), Tr("匹配时OC2清0"), Tr("匹配时OC2置1")});
  l.phaseCorrectOutputItems =
      TextList({Tr("不与OC2相连接"), Tr("保留,没用"), Tr("升序匹配时OC2=0,降序匹配时OC2=1"),
                Tr("升序匹配时OC2=1,降序匹配时OC2=0")});
  l.fastOutputItems =
      TextList({Tr("不与OC2相连接"), Tr("保留,没用"), Tr("匹配时OC2=0,计到TOP时OC2=1"),
                Tr("匹配时OC2=1,计到TOP时OC2=0")});
  l.tcntEdit = Timer2Page::kTcntEdit;
  l.ocrEdit = Timer2Page::kOcrEdit;
  // No statements beside the mode, output and clock lists on this page.
  l.force = {Tr("FOC2(模拟匹配,不产生匹配中断,只改变OC2电平)"), Timer2Page::kForceStatement,
             "TCCR2|=BIT(FOC2);", "TCCR2&=~BIT(FOC2);"};
  l.overflow = {Tr("TOIE2(溢出中断使能)"), Timer2Page::kOverflowStatement, "TIMSK|=BIT(TOIE2);",
                "TIMSK&=~BIT(TOIE2);"};
  l.compare = {Tr("OCIE2(比较匹配中断使能)"), Timer2Page::kCompareStatement, "TIMSK|=BIT(OCIE2);",
               "TIMSK&=~BIT(OCIE2);"};
  l.controls = 21;
  return l;
}

// A frequency too large to express in the new unit becomes 0, which the TOSC1 edit
// handler then replaces by 1.
double ToscFromHz(double hz, int unit) {
  double v = unit == kToscKhz ? hz * 0.001 : unit == kToscMhz ? hz * 0.000001 : hz;
  return std::isfinite(v) ? v : 0.0;
}

}  // namespace

Timer2Page::Timer2Page(Prompter& prompter)
    : RecordPage(prompter, BuiltInEachLanguage<Timer2Layout>()) {
  AddCheck(kAsyncCheck, Tr("AS2(使用异步时钟)"));
  AddEdit(kToscEdit).enabled = false;
  AddList(kToscUnitList, {"Hz", "KHz", "MHz"}).enabled = false;
  OnClick(kAsyncCheck, AsAction([this] { OnAsyncClicked(); }));
  OnEditChange(kToscEdit, AsAction([this] { OnToscEdited(); }));
  OnSelect(kToscUnitList, AsAction([this] { OnToscUnitChanged(); }));
}

void Timer2Page::ReadControls() {
  Timer8Page::ReadControls();
  async_ = IsChecked(kAsyncCheck) ? 1 : 0;
  ReadEditNumber(kToscEdit, toscFrequency_);
}

void Timer2Page::WriteControls() {
  Timer8Page::WriteControls();
  SetCheck(kAsyncCheck, async_ != 0);
  ShowNumber(kToscEdit, toscFrequency_);
}

// The default 1000000 Hz is shown as 1 MHz.
void Timer2Page::CreateExtras() {
  Select(kToscUnitList, kToscMhz);
  OnToscUnitChanged();
}

std::string Timer2Page::SquareWaveText(const SquareWave& wave) const {
  return Format(Tr("      此时无论TCNT2与OCR2赋什么值都产生\r周期为%.3f us\r频率为%.3f "
                   "KHz\r占空比为50%%的方波"),
                wave.periodUs, wave.khz);
}

std::string Timer2Page::CtcRangeText(const CtcRange& range) const {
  return Format(Tr("CTC产生的频率范围为%.3f KHz ~ %.3f KHz\r     时间间隔范围为%.3f us ~ %.3f us\r"
                   "注:只有选<匹配时OC2取反>才有占空比为50%%的波形输出,其它的只能通过匹配中断实现"),
                range.lowKhz, range.highKhz, range.shortUs, range.longUs);
}

// While AS2 is set a crystal change alters no figure.
void Timer2Page::OnCrystalChanged(double mhz) {
  Action action(*this);
  crystal_ = CrystalHz(mhz);
  if (async_ == 0) {
    timerClock_ = crystal_;
    OnClockSourceChanged();
  }
}

void Timer2Page::OnAsyncClicked() {
  ReadControls();
  Enable(kToscEdit, async_ != 0);
  Enable(kToscUnitList, async_ != 0);
  if (async_ != 0) {
    OnToscEdited();
  } else {
    timerClock_ = crystal_;
    OnClockSourceChanged();
  }
}

// The clock TOSC1 gives, in whole Hz, from the frequency in the unit it is shown in.
int Timer2Page::ToscClock() const {
  return TruncateToHz(ToscToHz(toscFrequency_, storedToscUnit_));
}

void Timer2Page::OnToscEdited() {
  if (async_ == 0 || TakingRecord()) return;
  const std::string& text = Text(kToscEdit);
  if (text.empty()) {
    toscFrequency_ = 1.0;  // the edit stays empty
    return;
  }
  if (IsNumberBeingTyped(text)) return;
  ReadControls();
  if (toscFrequency_ == 0) {
    toscFrequency_ = 1.0;
    // The user's "0" may be the start of "0.5": the edit keeps it until the typing is
    // done (CommitTyping), the clock counts 1 Hz meanwhile.
    if (!IsUserTyping(kToscEdit)) ShowState();
  }
  timerClock_ = ToscClock();
  OnClockSourceChanged();
}

// A TOSC1 frequency of 0 the user left in the edit shows as the 1 Hz the page counts.
void Timer2Page::CommitTyping() {
  Timer8Page::CommitTyping();
  Action action(*this);
  CanonicalNumbers canonical(*this);
  OnToscEdited();
}

// The edit keeps the same frequency, expressed in the new unit.
void Timer2Page::OnToscUnitChanged() {
  int oldUnit = storedToscUnit_;
  storedToscUnit_ = Selection(kToscUnitList);
  ReadControls();
  toscFrequency_ = ToscFromHz(ToscToHz(toscFrequency_, oldUnit), storedToscUnit_);
  ShowState();
  OnToscEdited();
}

Timer2Settings Timer2Page::GetSettings() {
  Action action(*this);
  ReadControls();
  Timer2Settings s;
  StoreSharedFields(s);
  s.async = async_;
  s.toscFrequency = toscFrequency_;
  s.toscUnit = Selection(kToscUnitList);
  return s;
}

// A record is taken as it stands: a list index outside its list selects nothing, and the
// generator keeps every value inside its register field. Both unit lists show the record's units
// before the first recalculation, so the loaded numbers are not converted through the
// units the page happened to show.
void Timer2Page::SetSettings(const Timer2Settings& s) {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  TakeSharedFields(s);
  async_ = s.async;
  toscFrequency_ = s.toscFrequency;
  storedToscUnit_ = s.toscUnit;
  Select(kToscUnitList, s.toscUnit);
  Select(kUnitList, s.unit);
  SetPos(kDutySlider, s.sliderPosition);
  // The handlers below compute with the timer clock the record's AS2 and TOSC1 give, not
  // with the clock the page had before; OnAsyncClicked sets the same once more.
  timerClock_ = async_ != 0 ? ToscClock() : crystal_;
  ShowRecordValues();
  Select(kToscUnitList, s.toscUnit);
  Select(kUnitList, s.unit);
  Select(kModeList, s.mode);
  SelectRecordClock(s.clockSource);
  OnModeChanged();
  Select(kOutputList, s.outputAction);
  OnOutputChanged();
  OnToscUnitChanged();
  OnOverflowIntClicked();
  OnCompareIntClicked();
  OnForceCompareClicked();
  OnAsyncClicked();
  SetPos(kDutySlider, s.sliderPosition);
  UpdateDutyText();
}

CodeFragment Timer2Page::GenerateCode(const Device& /*device*/) {
  return GenerateTimer2Code(GetSettings());
}

}  // namespace megainit
