#include "peripherals/timer1/Timer1Page.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "core/CoreEnglish.h"
#include "core/CrystalHz.h"
#include "core/Format.h"
#include "core/LanguageTables.h"
#include "peripherals/timer1/ModeDescription.h"
#include "peripherals/timer1/Timer1Code.h"
#include "peripherals/timer1/Timer1English.h"
#include "peripherals/timer1/Timer1Figures.h"
#include "peripherals/timer1/Timer1Texts.h"
#include "peripherals/timer8/CountSearch.h"

namespace megainit {
namespace {

constexpr Translator<kTimer1English> Tr;

using timer1::OutputGroup;

std::vector<std::string> ModeItems() {
  return TextList({
      Tr("普通模式"),
      Tr("8位相位修正PWM"),
      Tr("9位相位修正PWM"),
      Tr("10位相位修正PWM"),
      Tr("CTC比较匹配         (TOP=OCR1A)"),
      Tr("8位快速PWM"),
      Tr("9位快速PWM"),
      Tr("10位快速PWM"),
      Tr("相位与频率修正PWM   (TOP=ICR1)"),
      Tr("相位与频率修正PWM   (TOP=OCR1A)"),
      Tr("相位修正PWM         (TOP=ICR1)"),
      Tr("相位修正PWM         (TOP=OCR1A)"),
      Tr("CTC比较匹配         (TOP=ICR1)"),
      Tr("保留,没用"),
      Tr("快速PWM            (TOP=ICR1)"),
      Tr("快速PWM            (TOP=OCR1A)"),
  });
}
std::vector<std::string> ClockItems() {
  return TextList({Tr("无时钟,定时器不工作"), "1", "8", "64", "256", "1024",
                   Tr("时钟由T1引脚输入,下降沿触发"), Tr("时钟由T1引脚输入,上升沿触发")});
}
const std::vector<std::string> kUnitItems(std::begin(timer1::kUnitNames),
                                          std::end(timer1::kUnitNames));

constexpr const char* kStoppedText = "定时器停止工作";
constexpr const char* kTopUsedText = "A被用来作TOP值了\r";
constexpr const char* kNotPwmText = "不是工作于PWM模式";
constexpr const char* kReservedResultText = "本模式保留,不做使用";
constexpr const char* kNoModeResultText = "未选择工作模式";

// The register edits, high byte first, by register.
constexpr std::array<std::pair<int, int>, 4> kRegisterEdits{{
    {Timer1Page::kTcnt1hEdit, Timer1Page::kTcnt1lEdit},
    {Timer1Page::kOcr1ahEdit, Timer1Page::kOcr1alEdit},
    {Timer1Page::kOcr1bhEdit, Timer1Page::kOcr1blEdit},
    {Timer1Page::kIcr1hEdit, Timer1Page::kIcr1lEdit},
}};

// The four items of output list A or B (channel 'A' or 'B') in a mode family; the item
// index is COM1x1:0.
std::vector<std::string> OutputItems(OutputGroup group, char channel) {
  std::string pin = std::string("OC1") + channel;
  const char* p = pin.c_str();
  // Each group's texts only: a list uses four of the seven.
  auto off = [p] { return Format(Tr("不与%s连接"), p); };
  auto fastClear = [p] { return Format(Tr("匹配时%s=0,TOP时%s=1"), p, p); };
  auto fastSet = [p] { return Format(Tr("匹配时%s=1,TOP时%s=0"), p, p); };
  auto phaseClear = [p] { return Format(Tr("升序匹配时%s=0,降序匹配时%s=1"), p, p); };
  auto phaseSet = [p] { return Format(Tr("升序匹配时%s=1,降序匹配时%s=0"), p, p); };
  auto toggle = [p] { return Format(Tr("匹配时%s取反"), p); };
  // Only OC1A can toggle in the variable-TOP modes; OC1B has the fixed-TOP choices.
  if (channel == 'B' && group == OutputGroup::kFastVariableTop) group = OutputGroup::kFastFixedTop;
  if (channel == 'B' && group == OutputGroup::kPfcOcr1a) group = OutputGroup::kPhaseCorrect;
  switch (group) {
    case OutputGroup::kNonPwm:
      return {off(), toggle(), Format(Tr("匹配时%s清0"), p), Format(Tr("匹配时%s置1"), p)};
    case OutputGroup::kFastFixedTop:
      return {off(), off(), fastClear(), fastSet()};
    case OutputGroup::kFastVariableTop:
      return {off(), toggle(), fastClear(), fastSet()};
    case OutputGroup::kPhaseCorrect:
      return {off(), off(), phaseClear(), phaseSet()};
    case OutputGroup::kPfcOcr1a:
      return {off(), Tr("匹配时取反(无论升序还是降序)"), phaseClear(), phaseSet()};
  }
  return {};
}

// Each list built once, on its first use: a page uses a few of the ten.
template <OutputGroup group, char channel>
std::vector<std::string> OutputItemsOf() {
  return OutputItems(group, channel);
}

template <char channel>
const std::vector<std::string>& OutputList(OutputGroup group) {
  switch (group) {
    case OutputGroup::kNonPwm:
      return BuiltInEachLanguage<OutputItemsOf<OutputGroup::kNonPwm, channel>>();
    case OutputGroup::kFastFixedTop:
      return BuiltInEachLanguage<OutputItemsOf<OutputGroup::kFastFixedTop, channel>>();
    case OutputGroup::kFastVariableTop:
      return BuiltInEachLanguage<OutputItemsOf<OutputGroup::kFastVariableTop, channel>>();
    case OutputGroup::kPhaseCorrect:
      return BuiltInEachLanguage<OutputItemsOf<OutputGroup::kPhaseCorrect, channel>>();
    case OutputGroup::kPfcOcr1a:
      break;
  }
  return BuiltInEachLanguage<OutputItemsOf<OutputGroup::kPfcOcr1a, channel>>();
}

}  // namespace

Timer1Page::Timer1Page(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(29);  // the controls below, stored without a move
  AddList(kModeList, BuiltInEachLanguage<ModeItems>());
  AddList(kOutputAList);
  AddList(kOutputBList);
  AddList(kClockList, BuiltInEachLanguage<ClockItems>());
  AddLabel(kInfoBox);
  AddEdit(kTimeEdit);
  AddList(kUnitList, kUnitItems);
  AddLabel(kResultLine);
  for (const auto& [high, low] : kRegisterEdits) {
    AddEdit(high, /*readOnly=*/true);
    AddEdit(low, /*readOnly=*/true);
  }
  AddSlider(kSliderA);
  AddSlider(kSliderB);
  AddLabel(kDutyBox);
  AddCheck(kFoc1aCheck, Tr("FOC1A(不产生匹配中断)"));
  AddCheck(kFoc1bCheck, Tr("FOC1B(不产生匹配中断)"));
  AddEdit(kFoc1aStatement, /*readOnly=*/true);
  AddEdit(kFoc1bStatement, /*readOnly=*/true);
  AddCheck(kIcnc1Check, Tr("ICNC1(ICP1引脚输入捕捉噪声抑制使能)[TCCR1B]"));
  AddCheck(kIces1Check, Tr("ICES1(ICP1引脚上升沿触发输入捕捉)[TCCR1B]"));
  AddCheck(kTicie1Check, Tr("TICIE1(捕捉中断使能)[TIMSK]"));
  AddCheck(kToie1Check, Tr("TOIE1(溢出中断使能)[TIMSK]"));
  AddCheck(kOcie1aCheck, Tr("OCIE1A(匹配A中断使能)[TIMSK]"));
  AddCheck(kOcie1bCheck, Tr("OCIE1B(匹配B中断使能)[TIMSK]"));

  OnSelect(kModeList, AsAction([this] { OnModeChanged(); }));
  OnSelect(kOutputAList, AsAction([this] { OnOutputAChanged(); }));
  OnSelect(kOutputBList, AsAction([this] { OnOutputBChanged(); }));
  OnSelect(kClockList, AsAction([this] { OnClockSourceChanged(); }));
  OnSelect(kUnitList, AsAction([this] { Recalculate(); }));
  OnEditChange(kTimeEdit, AsAction([this] { OnTimeEdited(); }));
  OnSlide(kSliderA, AsAction([this] { OnSliderMoved(); }));
  OnSlide(kSliderB, AsAction([this] { OnSliderMoved(); }));
}

void Timer1Page::Create() {
  Action action(*this);
  ShowState();
  SetText(kFoc1aStatement, "TCCR1A|=BIT(FOC1A);");
  SetText(kFoc1bStatement, "TCCR1A|=BIT(FOC1B);");
  Select(kClockList, 0);
  OnClockSourceChanged();
  Select(kModeList, 0);
  OnModeChanged();
  Select(kOutputAList, 0);
  OnOutputAChanged();
  Select(kOutputBList, 0);
  OnOutputBChanged();
  Select(kUnitList, 0);
  Recalculate();
}

// The handlers of one action read the edit several times: the dialog complains once.
void Timer1Page::ReadTimeValue() {
  ReadEditNumber(kTimeEdit, timeValue_);
}

void Timer1Page::ReadControls() {
  auto read = [this](int id, int& value) { value = IsChecked(id) ? 1 : 0; };
  read(kIces1Check, ices1_);
  read(kIcnc1Check, icnc1_);
  read(kOcie1aCheck, ocie1a_);
  read(kOcie1bCheck, ocie1b_);
  read(kTicie1Check, ticie1_);
  read(kToie1Check, toie1_);
  read(kFoc1aCheck, foc1a_);
  read(kFoc1bCheck, foc1b_);
  ReadTimeValue();
}

void Timer1Page::WriteControls() {
  SetCheck(kIces1Check, ices1_ != 0);
  SetCheck(kIcnc1Check, icnc1_ != 0);
  SetCheck(kOcie1aCheck, ocie1a_ != 0);
  SetCheck(kOcie1bCheck, ocie1b_ != 0);
  SetCheck(kTicie1Check, ticie1_ != 0);
  SetCheck(kToie1Check, toie1_ != 0);
  SetCheck(kFoc1aCheck, foc1a_ != 0);
  SetCheck(kFoc1bCheck, foc1b_ != 0);
  ShowNumber(kTimeEdit, timeValue_);
  for (int r = 0; r < kRegisterCount; ++r) ShowRegister(static_cast<Register>(r));
}

void Timer1Page::ShowState() {
  Batch batch(*this);
  WriteControls();
}

void Timer1Page::SetRegister(Register r, int value) {
  SetRegisterBytes(r, (value >> 8) & 0xFF, value & 0xFF);
}

void Timer1Page::SetRegisterBytes(Register r, int high, int low) {
  registers_[r] = {high, low};
  ShowRegister(r);
}

// The edits show the bytes as the generated code writes them: the low 8 bits.
void Timer1Page::ShowRegister(Register r) {
  SetText(kRegisterEdits[r].first, RegisterByteText(registers_[r].high));
  SetText(kRegisterEdits[r].second, RegisterByteText(registers_[r].low));
}

void Timer1Page::OnClockSourceChanged() {
  clockSource_ = Selection(kClockList);
  std::string info;
  if (HasPrescaledClock()) {
    divider_ = kTimer1Dividers[static_cast<std::size_t>(clockSource_)];
    if (LabelsRead()) info = timer1::DescribeMode(clock(), mode_);
  } else if (HasPinClock()) {
    info = Tr("\r由T1引脚输入的频率决定");
  } else {
    // No clock, or no selection (a loaded index outside the list), which writes CS 0.
    info = Tr("\r0 HZ,定时器没工作");
  }
  SetText(kInfoBox, info);
  OnModeChanged();
}

void Timer1Page::OnModeChanged() {
  mode_ = Selection(kModeList);
  if (timer1::IsMode(mode_)) {
    FillOutputLists(timer1::OutputGroupOf(mode_));
    int top = mode_ == timer1::kNormalMode ? 65535 : timer1::FixedTop(mode_);
    if (top != 0) {
      for (int slider : {kSliderA, kSliderB}) {
        SetRange(slider, 0, top);
        SetPos(slider, top / 2);
      }
    }
    if (timer1::IsFixedTopPwm(mode_)) pwmPeriod_ = clock().FixedTopPwmPeriod(mode_);
    bool timed = timer1::TakesTimeValue(mode_);
    Enable(kTimeEdit, timed);
    Enable(kUnitList, timed);
  }
  Recalculate();
}

void Timer1Page::FillOutputLists(OutputGroup group) {
  SetItems(kOutputAList, OutputList<'A'>(group));
  SetItems(kOutputBList, OutputList<'B'>(group));
  bool strobes = group == OutputGroup::kNonPwm;
  if (!strobes) {
    // The force-compare bits must be 0 in the PWM modes. Take what the user ticked or
    // typed since the last reading first, or showing the state would undo it.
    ReadControls();
    foc1a_ = 0;
    foc1b_ = 0;
    ShowState();
  }
  // FOC1A/FOC1B strobe a compare match in the non-PWM modes only: elsewhere they cannot be
  // ticked, as on the 8-bit timers.
  Enable(kFoc1aCheck, strobes);
  Enable(kFoc1bCheck, strobes);
  Select(kOutputAList, outputA_);
  Select(kOutputBList, outputB_);
  if (HasPrescaledClock()) {
    ShowLabel(kInfoBox, [this] { return timer1::DescribeMode(clock(), mode_); });
  } else if (!HasPinClock()) {
    SetText(kResultLine, Tr(kStoppedText));
  }
}

void Timer1Page::OnOutputAChanged() {
  outputA_ = Selection(kOutputAList);
  UpdateDutyTexts();
}

void Timer1Page::OnOutputBChanged() {
  outputB_ = Selection(kOutputBList);
  UpdateDutyTexts();
}

void Timer1Page::Recalculate() {
  int oldUnit = storedUnit_;
  storedUnit_ = Selection(kUnitList);
  ReadControls();
  timeValue_ = timer1::ConvertTimeValue(timeValue_, oldUnit, storedUnit_);
  ShowState();

  bool pinClock = HasPinClock();
  if (pinClock || !HasPrescaledClock() || !clock().Known()) {
    for (int id : {kTimeEdit, kUnitList, kSliderA, kSliderB}) Enable(id, false);
    SetText(kDutyBox, pinClock ? Tr("定时器的频率不确定") : Tr(kStoppedText));
    SetText(kResultLine, pinClock ? Tr("定时器的频率不确定,因此无法计算") : Tr(kStoppedText));
    return;
  }
  if (!(timeValue_ > 0) || !timer1::IsUnit(storedUnit_)) {
    // No search: the registers keep their counts, the sliders follow the mode, and the
    // PWM period is that of the TOP the registers hold, not of a search made before.
    if (int top = TopRegister(); top >= 0) {
      pwmPeriod_ = clock().VariableTopPwmPeriod(mode_, top);
    }
    bool empty = timeValue_ == 0 || !timer1::IsUnit(storedUnit_);
    SetText(kResultLine, empty ? "" : CoreTr(kOutOfRangeText));
    EnableSliders(mode_);
    UpdateDutyTexts();
    return;
  }
  timer1::NearestCount found = clock().FindNearestCount(mode_, storedUnit_, timeValue_);
  if (found.count >= 0) pwmPeriod_ = found.periodUs;
  ApplyCount(found.count);
  ShowLabel(kResultLine, [&] { return ResultLine(found); });
  UpdateDutyTexts();
}

std::string Timer1Page::ResultLine(const timer1::NearestCount& found) const {
  if (mode_ == timer1::kReservedMode) return Tr(kReservedResultText);
  if (!timer1::IsMode(mode_)) return Tr(kNoModeResultText);
  if (!IsPrintableFigure(found.achieved) || !IsPrintableFigure(found.error)) {
    return CoreTr(kOutOfRangeText);
  }
  return timer1::ResultLineText(storedUnit_, found.achieved, found.error);
}

int Timer1Page::TopRegister() const {
  Register r = timer1::HasTopInOcr1a(mode_)  ? kOcr1a
               : timer1::HasTopInIcr1(mode_) ? kIcr1
                                             : kRegisterCount;
  if (r == kRegisterCount) return -1;
  return ((registers_[r].high & 0xFF) << 8) | (registers_[r].low & 0xFF);
}

void Timer1Page::ApplyCount(int n) {
  if (n >= 0) {
    if (mode_ == timer1::kNormalMode) {
      SetRegister(kTcnt1, n);
      // OCR1A and OCR1B one step below the start value.
      int high = (n >> 8) & 0xFF;
      int low = n & 0xFF;
      for (Register r : {kOcr1a, kOcr1b}) {
        if (high != 0) {
          SetRegisterBytes(r, high - 1, 0xFF);
        } else if (low != 0) {
          SetRegisterBytes(r, 0, low - 1);
        }
      }
      SetRegister(kIcr1, 0xFFFF);
    } else if (timer1::HasTopInOcr1a(mode_)) {
      SetRegister(kTcnt1, 0);
      SetRegister(kOcr1a, n);
      SetRange(kSliderB, 0, n);
      SetPos(kSliderA, n / 2);
      SetPos(kSliderB, n / 2);
    } else if (timer1::HasTopInIcr1(mode_)) {
      SetRegister(kTcnt1, 0);
      SetRegister(kIcr1, n);
      for (int slider : {kSliderA, kSliderB}) {
        SetRange(slider, 0, n);
        SetPos(slider, n / 2);
      }
    }
  }
  EnableSliders(mode_);
}

// Slider A sets OCR1A unless OCR1A is the TOP; neither slider has a use in normal mode,
// the reserved mode or without a mode.
void Timer1Page::EnableSliders(int mode) {
  bool pwmOrCtc =
      timer1::IsMode(mode) && mode != timer1::kNormalMode && mode != timer1::kReservedMode;
  Enable(kSliderA, pwmOrCtc && !timer1::HasTopInOcr1a(mode));
  Enable(kSliderB, pwmOrCtc);
}

void Timer1Page::UpdateDutyTexts() {
  if (!HasPrescaledClock()) return;
  int posA = Pos(kSliderA);
  int maxA = Get(kSliderA).maximum;
  int posB = Pos(kSliderB);
  int maxB = Get(kSliderB).maximum;
  bool ctc = timer1::IsCtc(mode_);
  bool pwm = timer1::IsMode(mode_) && !ctc && mode_ != timer1::kNormalMode &&
             mode_ != timer1::kReservedMode;
  if (pwm || ctc) {
    SetRegister(kTcnt1, 0);
    if (!timer1::HasTopInOcr1a(mode_)) SetRegister(kOcr1a, posA);
    SetRegister(kOcr1b, posB);
  }
  ShowLabel(kDutyBox, [&] {
    if (!pwm && !ctc) return std::string(Tr(kNotPwmText));
    std::string a;
    if (timer1::HasTopInOcr1a(mode_)) {
      a = Tr(kTopUsedText);
    } else {
      a = ctc ? timer1::PhaseShiftText('A', posA, maxA)
              : timer1::DutyText('A', mode_, outputA_, posA, maxA, pwmPeriod_);
    }
    return a + (ctc ? timer1::PhaseShiftText('B', posB, maxB)
                    : timer1::DutyText('B', mode_, outputB_, posB, maxB, pwmPeriod_));
  });
}

// A number still being typed ("12.", "2.5e") is left alone until a digit follows. A time of 0
// runs the recalculation too, which empties the result line: it never describes a value
// the edit no longer holds.
void Timer1Page::OnTimeEdited() {
  const std::string& text = Text(kTimeEdit);
  if (takingRecord_ || IsNumberBeingTyped(text)) return;
  ReadControls();
  Recalculate();
}

void Timer1Page::CommitTyping() {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  ReadControls();
  ShowState();
}

void Timer1Page::OnSliderMoved() {
  UpdateDutyTexts();
}

Timer1Settings Timer1Page::GetSettings() {
  Action action(*this);
  ReadControls();
  Timer1Settings s;
  s.clockSource = clockSource_;
  s.mode = mode_;
  s.outputA = outputA_;
  s.outputB = outputB_;
  s.ices1 = ices1_;
  s.icnc1 = icnc1_;
  s.ocie1a = ocie1a_;
  s.ocie1b = ocie1b_;
  s.ticie1 = ticie1_;
  s.toie1 = toie1_;
  s.icr1l = registers_[kIcr1].low;
  s.icr1h = registers_[kIcr1].high;
  s.ocr1bl = registers_[kOcr1b].low;
  s.ocr1bh = registers_[kOcr1b].high;
  s.ocr1al = registers_[kOcr1a].low;
  s.ocr1ah = registers_[kOcr1a].high;
  s.tcnt1l = registers_[kTcnt1].low;
  s.tcnt1h = registers_[kTcnt1].high;
  s.foc1a = foc1a_;
  s.foc1b = foc1b_;
  s.unit = storedUnit_;
  s.timeValue = timeValue_;
  const Control& a = Get(kSliderA);
  const Control& b = Get(kSliderB);
  s.sliderAPosition = a.position;
  s.sliderBPosition = b.position;
  s.sliderAMinimum = a.minimum;
  s.sliderAMaximum = a.maximum;
  s.sliderBMinimum = b.minimum;
  s.sliderBMaximum = b.maximum;
  return s;
}

// A record is taken as it stands: a list index outside its list selects nothing, and the
// generator keeps every value inside its register field. The state takes the record
// first; the lists are then selected and their handlers run in the window's order.
void Timer1Page::SetSettings(const Timer1Settings& s) {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  Select(kUnitList, s.unit);
  storedUnit_ = s.unit;
  ices1_ = s.ices1;
  icnc1_ = s.icnc1;
  clockSource_ = s.clockSource;
  mode_ = s.mode;
  outputA_ = s.outputA;
  outputB_ = s.outputB;
  ocie1a_ = s.ocie1a;
  ocie1b_ = s.ocie1b;
  ticie1_ = s.ticie1;
  toie1_ = s.toie1;
  registers_[kIcr1] = {s.icr1h, s.icr1l};
  registers_[kOcr1b] = {s.ocr1bh, s.ocr1bl};
  registers_[kOcr1a] = {s.ocr1ah, s.ocr1al};
  registers_[kTcnt1] = {s.tcnt1h, s.tcnt1l};
  foc1a_ = s.foc1a;
  foc1b_ = s.foc1b;
  // An edit cannot show a value that is not a number: such a file holds no wanted time.
  timeValue_ = std::isfinite(s.timeValue) ? s.timeValue : 0.0;
  // The time edit's handler waits: run now, it would search with the mode, the clock and
  // the sliders the page showed before the load, and overwrite the record's registers.
  takingRecord_ = true;
  ShowState();
  takingRecord_ = false;
  Select(kClockList, s.clockSource);
  Select(kModeList, s.mode);
  OnClockSourceChanged();
  Select(kOutputAList, s.outputA);
  OnOutputAChanged();
  Select(kOutputBList, s.outputB);
  OnOutputBChanged();
  Recalculate();
  SetRange(kSliderA, s.sliderAMinimum, s.sliderAMaximum);
  SetRange(kSliderB, s.sliderBMinimum, s.sliderBMaximum);
  SetPos(kSliderA, s.sliderAPosition);
  SetPos(kSliderB, s.sliderBPosition);
  UpdateDutyTexts();
}

void Timer1Page::OnCrystalChanged(double mhz) {
  Action action(*this);
  crystal_ = CrystalHz(mhz);
  OnClockSourceChanged();
}

CodeFragment Timer1Page::GenerateCode(const Device& /*device*/) {
  return GenerateTimer1Code(GetSettings());
}

}  // namespace megainit
