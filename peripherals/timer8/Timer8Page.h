// What the Timer0 and Timer2 pages do alike: the waveform mode, the compare output, the
// clock source and prescaler, the nearest-count search behind the time edit, the duty
// slider of the PWM modes and the statements of the interrupt enables and the
// force-compare bit. Each page hands in its ids, items and statements (Timer8Layout)
// and adds what only it has: Timer0 the T0 pin clock and the statements beside its
// lists, Timer2 the asynchronous TOSC1 clock.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Page.h"
#include "peripherals/timer8/Timer8Texts.h"

namespace megainit {

struct Timer8Layout {
  // A read-only edit beside a list showing the statement of the selected item; id 0 for
  // a list without one.
  struct ListStatement {
    int id = 0;
    std::vector<std::string> texts;
  };
  // A check box with the read-only edit that shows its set or clear statement.
  struct BitBox {
    std::string caption;
    int statementId = 0;
    std::string setText, clearText;
  };

  char timer = '0';  // the digit in the timer's register names
  std::vector<std::string> clockItems;
  std::array<int, 8> dividers{};               // N by clock source, 0 where the source has none
  std::vector<std::string> normalOutputItems;  // modes 0 and 2
  std::vector<std::string> phaseCorrectOutputItems;
  std::vector<std::string> fastOutputItems;
  int tcntEdit = 0;
  int ocrEdit = 0;
  ListStatement modeStatement, outputStatement, clockStatement;
  BitBox force, overflow, compare;
  // The controls of the page built on the layout, its own included (stored without moves).
  std::size_t controls = 0;
};

class Timer8Page : public Page {
 public:
  static constexpr int kModeList = 1001;
  static constexpr int kOutputList = 1005;
  static constexpr int kOverflowCheck = 1006;
  static constexpr int kCompareCheck = 1007;
  static constexpr int kForceCheck = 1008;
  static constexpr int kClockList = 1009;
  static constexpr int kUnitList = 1010;
  static constexpr int kInfoBox = 1048;
  static constexpr int kTimeEdit = 1049;
  static constexpr int kResultLine = 1050;
  static constexpr int kDutySlider = 1053;
  static constexpr int kPwmBox = 1054;
  static constexpr int kDutyLine = 1056;

  void Create() override;
  // Saving: the time edit shows the number the page holds (a text still being typed is
  // taken as it reads; one that is no number is reported and replaced).
  void CommitTyping() override;

 protected:
  // The layout is the page's for its whole life (a table built once, in each language).
  Timer8Page(Prompter& prompter, const Timer8Layout& layout);

  void OnModeChanged();
  void OnOutputChanged();
  void OnClockSourceChanged();
  void Recalculate();
  void UpdateDutyText();
  void OnTimeEdited();
  void OnOverflowIntClicked();
  void OnCompareIntClicked();
  void OnForceCompareClicked();

  // Reading the controls: check states and numeric edits into the page state; showing
  // the page state is the reverse, as one batch (edit change handlers run after it).
  virtual void ReadControls();
  virtual void WriteControls();
  void ShowState();
  // The first step of loading a record: the controls show the record's values while the
  // edits' change handlers wait. Run now, they would compute with the lists, the clock and
  // the slider of whatever the page showed before the load; the load's own handlers follow.
  void ShowRecordValues();
  // A loaded clock source no item stands for counts, and is saved, as source 0: the list
  // shows that item, so that the page saves what it shows.
  void SelectRecordClock(int source);
  bool TakingRecord() const { return takingRecord_; }
  void ShowRegister(int id, int value);

  // Clock sources whose frequency the page cannot know (an external pin).
  virtual bool IsPinClock(int /*source*/) const { return false; }
  virtual void ShowPinClock(std::string& /*info*/) {}
  virtual std::string SquareWaveText(const SquareWave& wave) const = 0;
  virtual std::string CtcRangeText(const CtcRange& range) const = 0;
  // Window creation, after the slider is set up and before the check-box statements.
  virtual void CreateExtras() {}

  // The fields both pages' records have, as the page works with them: the record holds
  // what the handlers computed with and the generator writes (a clock list without a
  // selection is clock source 0, the time value is in the unit it is expressed in).
  template <class Settings>
  void StoreSharedFields(Settings& s) const {
    s.clockSource = clockSource_;
    s.outputAction = outputAction_;
    s.mode = mode_;
    s.tcnt = tcnt_;
    s.ocr = ocr_;
    s.overflowInt = overflowInt_;
    s.compareInt = compareInt_;
    s.forceCompare = forceCompare_;
    s.unit = storedUnit_;
    s.timeValue = timeValue_;
    s.sliderPosition = Pos(kDutySlider);
  }
  // The first step of loading a record: the page state takes the record's values (the
  // registers as the 8 bits the chip has, which is all the code writes and the edits
  // show); the lists are selected and their handlers run afterwards.
  template <class Settings>
  void TakeSharedFields(const Settings& s) {
    storedUnit_ = s.unit;
    compareInt_ = s.compareInt;
    ocr_ = s.ocr & 0xFF;
    tcnt_ = s.tcnt & 0xFF;
    overflowInt_ = s.overflowInt;
    forceCompare_ = s.forceCompare;
    timeValue_ = s.timeValue;
  }

  int Divider(int source) const;
  // Whether the chip has the force-compare bit at all (the ATmega8's Timer0 has none).
  virtual bool HasForceCompare() const { return true; }
  void EnableForceCompare(bool enabled) { Enable(kForceCheck, enabled && HasForceCompare()); }

  // The page state.
  int clockSource_ = 0;
  int outputAction_ = 0;
  int mode_ = 0;
  int tcnt_ = 0;
  int ocr_ = 255;
  int overflowInt_ = 0;
  int compareInt_ = 0;
  int forceCompare_ = 0;
  double timeValue_ = 1.0;
  int storedUnit_ = 0;  // the unit in which timeValue_ is expressed
  double pwmFrequency_ = 1.0;
  int timerClock_ = 0;  // X in Hz, the clock in front of the prescaler

 private:
  std::string DividedClockInfo(int divider);
  // Normal mode with the pin toggling: the square wave, by FOC and the overflow reload.
  bool ReloadsSquareWave() const;
  std::string SquareWaveInfo(int x, int divider) const;
  void ApplyNormalModeCompare();
  void ShowListStatement(const Timer8Layout::ListStatement& statement, int index);
  void ShowBitStatement(const Timer8Layout::BitBox& box, int value);

  const Timer8Layout* layout_;
  bool takingRecord_ = false;
};

}  // namespace megainit
