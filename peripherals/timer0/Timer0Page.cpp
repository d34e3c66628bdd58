#include "peripherals/timer0/Timer0Page.h"

#include "core/CrystalHz.h"
#include "core/Format.h"
#include "core/LanguageTables.h"
#include "peripherals/timer0/Timer0Code.h"
#include "peripherals/timer0/Timer0English.h"
#include "peripherals/timer0/Timer0Figures.h"
#include "peripherals/timer8/TimeUnit.h"

namespace megainit {
namespace {

constexpr Translator<kTimer0English> Tr;

Timer8Layout Timer0Layout() {
  Timer8Layout l;
  l.clockItems = TextList({Tr("无时钟,定时器不工作"), "1", "8", "64", "256", "1024",
                           Tr("时钟由T0引脚输入,下降沿触发"), Tr("时钟由T0引脚输入,上升沿触发")});
  l.dividers = kTimer0Dividers;
  l.normalOutputItems =
      TextList({Tr("不与OC0相连接"), Tr("匹配时OC0取反"), Tr("匹配时OC0清0"), Tr("匹配时OC0置1")});
  l.phaseCorrectOutputItems =
      TextList({Tr("不与OC0相连接"), Tr("保留,没用"), Tr("升序匹配时OC0=0,降序匹配时OC0=1"),
                Tr("升序匹配时OC0=1,降序匹配时OC0=0")});
  l.fastOutputItems =
      TextList({Tr("不与OC0相连接"), Tr("保留,没用"), Tr("匹配时OC0=0,计到TOP时OC0=1"),
                Tr("匹配时OC0=1,计到TOP时OC0=0")});
  l.tcntEdit = Timer0Page::kTcntEdit;
  l.ocrEdit = Timer0Page::kOcrEdit;
  l.modeStatement = {Timer0Page::kModeStatement,
                     TextList({"TCCR0=(TCCR0 & 0xb7);", "TCCR0=(TCCR0 & 0xb7)|0x40;",
                               "TCCR0=(TCCR0 & 0xb7)|0x08;", "TCCR0=(TCCR0 & 0xb7)|0x48;"})};
  l.outputStatement = {Timer0Page::kOutputStatement,
                       TextList({"TCCR0=(TCCR0 & 0xcf);", "TCCR0=(TCCR0 & 0xcf)|0x10;",
                                 "TCCR0=(TCCR0 & 0xcf)|0x20;", "TCCR0=(TCCR0 & 0xcf)|0x30;"})};
  l.clockStatement = {Timer0Page::kClockStatement,
                      TextList({"TCCR0=(TCCR0 & 0xf8);", "TCCR0=(TCCR0 & 0xf8)|0x01;",
                                "TCCR0=(TCCR0 & 0xf8)|0x02;", "TCCR0=(TCCR0 & 0xf8)|0x03;",
                                "TCCR0=(TCCR0 & 0xf8)|0x04;", "TCCR0=(TCCR0 & 0xf8)|0x05;",
                                "TCCR0=(TCCR0 & 0xf8)|0x06;", "TCCR0=(TCCR0 & 0xf8)|0x07;"})};
  l.force = {Tr("FOC0(模拟匹配,不产生匹配中断,只改变OC0电平)"), Timer0Page::kForceStatement,
             "TCCR0|=BIT(FOC0);", "TCCR0&=~BIT(FOC0);"};
  l.overflow = {Tr("TOIE0(溢出中断使能)"), Timer0Page::kOverflowStatement, "TIMSK|=BIT(TOIE0);",
                "TIMSK&=~BIT(TOIE0);"};
  l.compare = {Tr("OCIE0(比较匹配中断使能)"), Timer0Page::kCompareStatement, "TIMSK|=BIT(OCIE0);",
               "TIMSK&=~BIT(OCIE0);"};
  l.controls = 21;
  return l;
}

}  // namespace

Timer0Page::Timer0Page(Prompter& prompter)
    : RecordPage(prompter, BuiltInEachLanguage<Timer0Layout>()) {}

// The T0 pin's frequency is unknown here: no figure can be computed.
void Timer0Page::ShowPinClock(std::string& info) {
  info = Tr("由T0引脚输入的频率决定");
  // The duty line follows (Timer8Page::UpdateDutyText). Outside the PWM modes the box
  // says so, as for a divided clock, not what the clock before left there.
  SetText(kPwmBox, IsPwmMode(mode_) ? Tr("\rPWM 频率不确定") : Timer8Tr(kPwmUnusedBoxText));
}

std::string Timer0Page::SquareWaveText(const SquareWave& wave) const {
  return Format(Tr("      此时无论TCNT0与OCR0赋什么值都产生\r周期为%.3f us\r频率为%.3f "
                   "KHz\r占空比为50%%的方波"),
                wave.periodUs, wave.khz);
}

std::string Timer0Page::CtcRangeText(const CtcRange& range) const {
  return Format(Tr("CTC产生的频率范围为%.3f KHz ~ %.3f KHz\r     时间间隔范围为%.3f us ~ %.3f us\r"
                   "注:只有选<匹配时OC0取反>才有占空比为50%%的波形输出,其它的只能通过匹配中断实现"),
                range.lowKhz, range.highKhz, range.shortUs, range.longUs);
}

Timer0Settings Timer0Page::GetSettings() {
  Action action(*this);
  ReadControls();
  Timer0Settings s;
  StoreSharedFields(s);
  return s;
}

// A record is taken as it stands: a list index outside its list selects nothing, and the
// generator keeps every value inside its register field. The unit list shows the record's unit
// before the first recalculation, so the loaded value is not converted through the
// unit the page happened to show.
void Timer0Page::SetSettings(const Timer0Settings& s) {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  TakeSharedFields(s);
  Select(kUnitList, s.unit);
  SetPos(kDutySlider, s.sliderPosition);
  ShowRecordValues();
  Select(kUnitList, s.unit);
  SelectRecordClock(s.clockSource);
  Select(kModeList, s.mode);
  OnModeChanged();
  Select(kOutputList, s.outputAction);
  OnOutputChanged();
  OnOverflowIntClicked();
  OnCompareIntClicked();
  OnForceCompareClicked();
  SetPos(kDutySlider, s.sliderPosition);
  UpdateDutyText();
}

void Timer0Page::OnCrystalChanged(double mhz) {
  Action action(*this);
  timerClock_ = CrystalHz(mhz);
  OnClockSourceChanged();
}

void Timer0Page::OnDeviceChanged(const Device& device) {
  Action action(*this);
  compareUnit_ = device.hasTimer0Compare;
  if (!compareUnit_) {
    Select(kModeList, 0);
    Select(kOutputList, 0);
    forceCompare_ = 0;
    compareInt_ = 0;
    ShowState();
    OnModeChanged();
    OnCompareIntClicked();
  }
  Enable(kModeList, compareUnit_);
  Enable(kOutputList, compareUnit_);
  Enable(kCompareCheck, compareUnit_);
  // FOC0 must stay 0 in the PWM modes, whose mode change disabled the box.
  EnableForceCompare(compareUnit_ && !IsPwmMode(mode_));
}

CodeFragment Timer0Page::GenerateCode(const Device& device) {
  return GenerateTimer0Code(GetSettings(), device);
}

}  // namespace megainit
