#include "peripherals/timer8/Timer8Page.h"

#include <cmath>
#include <utility>

#include "core/CoreEnglish.h"
#include "core/Format.h"
#include "peripherals/timer8/CountSearch.h"
#include "peripherals/timer8/TimeUnit.h"
#include "peripherals/timer8/Timer8English.h"

namespace megainit {
namespace {

constexpr Translator<kTimer8English> Tr;

const std::vector<std::string> kUnitItems{"us", "ms", "Hz", "KHz", "MHz"};

// The mode and output lists' fixed range of clock sources that drive the duty slider
// on their own; the clock source handler covers every divided clock.
bool IsFirstFiveSources(int source) {
  return source >= 1 && source <= 5;
}

}  // namespace

Timer8Page::Timer8Page(Prompter& prompter, const Timer8Layout& layout)
    : Page(prompter), layout_(&layout) {
  ReserveControls(layout.controls);
  auto listWithStatement = [this](int list, const Timer8Layout::ListStatement& statement,
                                  std::vector<std::string> items) {
    AddList(list, std::move(items));
    if (statement.id != 0) AddEdit(statement.id, /*readOnly=*/true);
  };
  listWithStatement(kModeList, layout_->modeStatement,
                    {Tr("普通"), Tr("相位修正的PWM"), Tr("比较匹配(CTC)"), Tr("快速PWM")});
  listWithStatement(kOutputList, layout_->outputStatement, {});
  listWithStatement(kClockList, layout_->clockStatement, layout_->clockItems);
  AddLabel(kInfoBox);
  AddLabel(kPwmBox);
  AddEdit(kTimeEdit);
  AddList(kUnitList, kUnitItems);
  AddLabel(kResultLine);
  AddEdit(layout_->tcntEdit, /*readOnly=*/true);
  AddEdit(layout_->ocrEdit, /*readOnly=*/true);
  AddSlider(kDutySlider, 0, 255);
  AddLabel(kDutyLine);
  for (auto [id, box] :
       {std::pair{kForceCheck, &layout_->force}, std::pair{kOverflowCheck, &layout_->overflow},
        std::pair{kCompareCheck, &layout_->compare}}) {
    AddCheck(id, box->caption);
    AddEdit(box->statementId, /*readOnly=*/true);
  }

  OnSelect(kModeList, AsAction([this] { OnModeChanged(); }));
  OnSelect(kOutputList, AsAction([this] { OnOutputChanged(); }));
  OnSelect(kClockList, AsAction([this] { OnClockSourceChanged(); }));
  OnSelect(kUnitList, AsAction([this] { Recalculate(); }));
  OnEditChange(kTimeEdit, AsAction([this] { OnTimeEdited(); }));
  OnSlide(kDutySlider, AsAction([this] { UpdateDutyText(); }));
  OnClick(kOverflowCheck, AsAction([this] { OnOverflowIntClicked(); }));
  OnClick(kCompareCheck, AsAction([this] { OnCompareIntClicked(); }));
  OnClick(kForceCheck, AsAction([this] { OnForceCompareClicked(); }));
}

// The dialog shows the page state before its first handler runs, so the time edit
// holds a number from the start.
void Timer8Page::Create() {
  Action action(*this);
  ShowState();
  Select(kModeList, 0);
  OnModeChanged();
  Select(kOutputList, 0);
  OnOutputChanged();
  Select(kClockList, 0);
  OnClockSourceChanged();
  Select(kUnitList, 0);
  Recalculate();
  SetRange(kDutySlider, 0, 255);
  SetPos(kDutySlider, 127);
  CreateExtras();
  OnOverflowIntClicked();
  OnCompareIntClicked();
  OnForceCompareClicked();
}

int Timer8Page::Divider(int source) const {
  return source >= 0 && source < static_cast<int>(layout_->dividers.size())
             ? layout_->dividers[static_cast<std::size_t>(source)]
             : 0;
}

void Timer8Page::ReadControls() {
  overflowInt_ = IsChecked(kOverflowCheck) ? 1 : 0;
  compareInt_ = IsChecked(kCompareCheck) ? 1 : 0;
  forceCompare_ = IsChecked(kForceCheck) ? 1 : 0;
  ReadEditNumber(kTimeEdit, timeValue_);
}

void Timer8Page::WriteControls() {
  SetCheck(kOverflowCheck, overflowInt_ != 0);
  SetCheck(kCompareCheck, compareInt_ != 0);
  SetCheck(kForceCheck, forceCompare_ != 0);
  ShowNumber(kTimeEdit, timeValue_);
  ShowRegister(layout_->tcntEdit, tcnt_);
  ShowRegister(layout_->ocrEdit, ocr_);
}

void Timer8Page::ShowState() {
  Batch batch(*this);
  WriteControls();
}

void Timer8Page::ShowRecordValues() {
  takingRecord_ = true;
  ShowState();
  takingRecord_ = false;
}

void Timer8Page::SelectRecordClock(int source) {
  bool item = source >= 0 && source < static_cast<int>(Get(kClockList).items.size());
  Select(kClockList, item ? source : 0);
}

void Timer8Page::ShowRegister(int id, int value) {
  SetText(id, RegisterByteText(value));
}

void Timer8Page::ShowListStatement(const Timer8Layout::ListStatement& statement, int index) {
  if (statement.id == 0) return;
  bool known = index >= 0 && index < static_cast<int>(statement.texts.size());
  SetText(statement.id, known ? statement.texts[static_cast<std::size_t>(index)] : std::string());
}

void Timer8Page::ShowBitStatement(const Timer8Layout::BitBox& box, int value) {
  SetText(box.statementId, value != 0 ? box.setText : box.clearText);
}

void Timer8Page::OnModeChanged() {
  mode_ = Selection(kModeList);
  // Every mode change resets the output action (below); nothing before that may compute
  // with the action of the mode before (a square wave's OCR, say).
  outputAction_ = 0;
  switch (mode_) {
    case kModeNormal:
    case kModeCtc:
      SetItems(kOutputList, layout_->normalOutputItems);
      ShowListStatement(layout_->modeStatement, mode_);
      if (mode_ == kModeNormal) {
        ApplyNormalModeCompare();
      } else {
        SetText(layout_->tcntEdit, " 0x00");
        tcnt_ = 0;
      }
      EnableForceCompare(true);
      Enable(kTimeEdit, true);
      Enable(kUnitList, true);
      Enable(kDutySlider, false);
      SetText(kDutyLine, Timer8Tr(kPwmUnusedDutyText));
      break;
    case kModePhaseCorrect:
    case kModeFastPwm:
      SetItems(kOutputList, mode_ == kModePhaseCorrect ? layout_->phaseCorrectOutputItems
                                                       : layout_->fastOutputItems);
      ShowListStatement(layout_->modeStatement, mode_);
      SetText(layout_->tcntEdit, " 0x00");
      tcnt_ = 0;
      Enable(kTimeEdit, false);
      Enable(kUnitList, false);
      // The force-compare bit must be 0 in the PWM modes: clear the box too, or the
      // next reading of the controls would bring the bit back.
      forceCompare_ = 0;
      SetCheck(kForceCheck, false);
      EnableForceCompare(false);
      if (IsFirstFiveSources(clockSource_)) {
        Enable(kDutySlider, true);
        UpdateDutyText();
      }
      break;
    default:
      SetItems(kOutputList, {});
      break;
  }
  Select(kOutputList, 0);
  OnOutputChanged();
  OnClockSourceChanged();
  Recalculate();
  ShowState();
  OnForceCompareClicked();
}

void Timer8Page::OnOutputChanged() {
  outputAction_ = Selection(kOutputList);
  ShowListStatement(layout_->outputStatement, outputAction_);
  if (IsPwmMode(mode_) && IsFirstFiveSources(clockSource_) &&
      (outputAction_ == 2 || outputAction_ == 3)) {
    UpdateDutyText();
  }
  OnClockSourceChanged();
}

void Timer8Page::OnClockSourceChanged() {
  // A list without a selection counts as clock source 0.
  clockSource_ = Selection(kClockList) < 0 ? 0 : Selection(kClockList);
  ShowListStatement(layout_->clockStatement, clockSource_);
  std::string info;
  int divider = Divider(clockSource_);
  if (clockSource_ == 0) {
    info = kNoClockText;
    tcnt_ = 0;
    ShowRegister(layout_->tcntEdit, tcnt_);
    // OCR keeps its value, and the edit shows the value the code writes.
    ShowRegister(layout_->ocrEdit, ocr_);
    SetText(kPwmBox, Timer8Tr(kPwmOffBoxText));
    // Nor does the duty line keep the period of the clock before.
    UpdateDutyText();
  } else if (IsPinClock(clockSource_)) {
    ShowPinClock(info);
    UpdateDutyText();
  } else if (divider > 0) {
    info = DividedClockInfo(divider);
  }
  // The duty slider sets OCR in the PWM modes, but gives a duty only from a divided clock.
  Enable(kDutySlider, IsPwmMode(mode_) && divider > 0);
  SetText(kInfoBox, info);
  Recalculate();
}

// The information and PWM boxes for a clock source with a division factor.
std::string Timer8Page::DividedClockInfo(int divider) {
  int x = timerClock_;
  if (x <= 0) {
    // No usable timer clock (the crystal not known yet, or a TOSC1 frequency below
    // 1 Hz): nothing to divide by.
    SetText(kPwmBox, Timer8Tr(kPwmOffBoxText));
    if (IsPwmMode(mode_)) {
      pwmFrequency_ = 0;
      UpdateDutyText();
    }
    return kNoClockText;
  }
  std::string text;
  if (IsPwmMode(mode_)) {
    pwmFrequency_ = PwmFrequency(x, divider, mode_);
    if (LabelsRead()) text = PwmFrequencyText(pwmFrequency_);
  } else {
    text = Timer8Tr(kPwmUnusedBoxText);
  }
  SetText(kPwmBox, text);
  // The information box's text; the PWM modes first set the slider and the duty line.
  if (IsPwmMode(mode_)) {
    Enable(kDutySlider, true);
    UpdateDutyText();
  }
  if (!LabelsRead()) return std::string();
  if (mode_ == kModeNormal && outputAction_ == 1) return SquareWaveInfo(x, divider);
  if (mode_ == kModeNormal || IsPwmMode(mode_)) return ClockFiguresText(x, divider);
  if (mode_ == kModeCtc) {
    std::optional<CtcRange> range = CtcRangeOf(x, divider);
    return range ? CtcRangeText(*range) : Timer8Tr(kCtcRangeUnknownText);
  }
  return text;
}

void Timer8Page::Recalculate() {
  ReadControls();
  int oldUnit = storedUnit_;
  storedUnit_ = Selection(kUnitList);
  timeValue_ = ConvertTimeValue(timeValue_, oldUnit, storedUnit_);
  // The search works on the value exactly as the edit shows it.
  ShowState();
  ReadControls();

  int divider = Divider(clockSource_);
  if (IsPwmMode(mode_)) {
    SetText(kResultLine, Timer8Tr(kPwmModeResultText));
  } else if (timeValue_ == 0) {
    SetText(kResultLine, CoreTr(kOutOfRangeText));
  } else if (clockSource_ == 0 || (divider > 0 && timerClock_ <= 0)) {
    SetText(kResultLine, Timer8Tr(kTimerStoppedText));
  } else if (IsPinClock(clockSource_)) {
    SetText(kResultLine, Timer8Tr(kUnknownClockResultText));
  } else if (divider > 0) {
    CountSearch search = SearchNearestCount(timerClock_, divider, mode_ == kModeCtc, storedUnit_,
                                            timeValue_, LabelsRead());
    if (search.outcome != CountSearch::Outcome::kNoUnit) SetText(kResultLine, search.line);
    if (search.outcome == CountSearch::Outcome::kFound) {
      // Either way the timer runs n + 1 counts.
      if (mode_ == kModeCtc) {
        ocr_ = search.n;
        ShowRegister(layout_->ocrEdit, ocr_);
      } else if (mode_ == kModeNormal) {
        tcnt_ = 255 - search.n;
        ShowRegister(layout_->tcntEdit, tcnt_);
      }
    }
  }
  if (mode_ == kModeNormal) {
    ApplyNormalModeCompare();
    // The square wave's period follows the count just found.
    if (outputAction_ == 1 && divider > 0 && timerClock_ > 0) {
      ShowLabel(kInfoBox, [&] { return SquareWaveInfo(timerClock_, divider); });
    }
  }
}

bool Timer8Page::ReloadsSquareWave() const {
  return mode_ == kModeNormal && outputAction_ == 1 && overflowInt_ != 0 && forceCompare_ == 0;
}

std::string Timer8Page::SquareWaveInfo(int x, int divider) const {
  if (forceCompare_ != 0) return ForceCompareText();
  if (!ReloadsSquareWave()) return SquareWaveText(SquareWaveOf(x, divider));
  int reload = tcnt_ & 0xFF;
  if (reload == 0xFF) return NoReloadSquareWaveText(layout_->timer);
  return ReloadSquareWaveText(layout_->timer, ReloadSquareWaveOf(x, divider, reload));
}

// In normal mode OCR follows the preload value, one below it (with a preload of 0 it keeps
// its value). The overflow handler reloads that value, though, and the counter would
// never reach OCR again: for the square wave of the toggling pin OCR takes the counter's
// top instead, which every overflow period passes by counting.
void Timer8Page::ApplyNormalModeCompare() {
  if (ReloadsSquareWave()) {
    ocr_ = kReloadSquareWaveOcr;
  } else if (tcnt_ != 0) {
    ocr_ = tcnt_ - 1;
  }
  ShowRegister(layout_->ocrEdit, ocr_);
}

// In the PWM modes OCR is the slider's position, whatever the clock, and the duty line
// follows from the page state alone: every handler that touches it ends here, so a loaded
// record shows what the saving page showed.
void Timer8Page::UpdateDutyText() {
  if (!IsPwmMode(mode_)) return;
  ocr_ = Pos(kDutySlider);
  // Only a prescaler clock gives a PWM period; without a clock, or from a pin of unknown
  // frequency, the PWM frequency left by the clock before would give a wrong one.
  std::string line;
  if (IsPinClock(clockSource_)) {
    line = Timer8Tr(kPwmUnknownDutyText);
  } else if (Divider(clockSource_) == 0 || !(pwmFrequency_ > 0)) {
    line = Timer8Tr(kPwmUnusedDutyText);
  } else {
    if (LabelsRead()) line = DutyText(mode_, outputAction_, ocr_, pwmFrequency_);
  }
  SetText(kDutyLine, line);
  ShowRegister(layout_->ocrEdit, ocr_);
}

// A number still being typed ("12.", "2.5e") is left alone until a digit follows. A time of 0
// runs the recalculation too, which then only says that 0 is out of range: the result
// line never describes a value the edit no longer holds.
void Timer8Page::OnTimeEdited() {
  const std::string& text = Text(kTimeEdit);
  if (takingRecord_ || IsNumberBeingTyped(text)) return;
  ReadControls();
  Recalculate();
}

void Timer8Page::CommitTyping() {
  Action action(*this);
  CanonicalNumbers canonical(*this);
  ReadControls();
  ShowState();
}

// With the pin toggling in normal mode the square wave depends on the reload.
void Timer8Page::OnOverflowIntClicked() {
  ReadControls();
  ShowBitStatement(layout_->overflow, overflowInt_);
  if (mode_ == kModeNormal && outputAction_ == 1) OnClockSourceChanged();
}

void Timer8Page::OnCompareIntClicked() {
  ReadControls();
  ShowBitStatement(layout_->compare, compareInt_);
}

// With the pin toggling in normal mode the information box depends on the bit.
void Timer8Page::OnForceCompareClicked() {
  ReadControls();
  ShowBitStatement(layout_->force, forceCompare_);
  if (mode_ == kModeNormal && outputAction_ == 1) OnClockSourceChanged();
}

}  // namespace megainit
