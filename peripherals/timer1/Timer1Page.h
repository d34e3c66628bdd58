// The "Timer1" page: Timer/Counter1's sixteen waveform modes, the two compare outputs,
// the clock source (the prescaler or the T1 pin), the input-capture options, the four
// interrupt enables and the force-compare bits. The count nearest to a wanted time or
// frequency goes into TCNT1, OCR1A or ICR1 as the mode needs; two sliders set OCR1A and
// OCR1B in the PWM and CTC modes and show the duty cycle or phase shift that results.
#pragma once

#include <array>
#include <string>

#include "core/Page.h"
#include "peripherals/timer1/Timer1Clock.h"
#include "peripherals/timer1/Timer1Mode.h"
#include "peripherals/timer1/Timer1Settings.h"

namespace megainit {

class Timer1Page : public RecordPage<Timer1Settings> {
 public:
  static constexpr int kModeList = 1001;
  static constexpr int kOutputAList = 1002;
  static constexpr int kOutputBList = 1003;
  static constexpr int kClockList = 1004;
  static constexpr int kUnitList = 1005;
  static constexpr int kIcnc1Check = 1006;
  static constexpr int kIces1Check = 1007;
  static constexpr int kToie1Check = 1008;
  static constexpr int kOcie1bCheck = 1025;
  static constexpr int kFoc1aCheck = 1029;
  static constexpr int kFoc1bCheck = 1030;
  static constexpr int kOcie1aCheck = 1033;
  static constexpr int kTicie1Check = 1036;
  static constexpr int kResultLine = 1050;
  static constexpr int kSliderA = 1053;
  static constexpr int kDutyBox = 1054;
  static constexpr int kSliderB = 1055;
  static constexpr int kTimeEdit = 1062;
  static constexpr int kTcnt1hEdit = 1064;
  static constexpr int kTcnt1lEdit = 1065;
  static constexpr int kOcr1ahEdit = 1066;
  static constexpr int kOcr1alEdit = 1067;
  static constexpr int kOcr1bhEdit = 1068;
  static constexpr int kOcr1blEdit = 1069;
  static constexpr int kIcr1hEdit = 1070;
  static constexpr int kIcr1lEdit = 1071;
  static constexpr int kInfoBox = 1072;
  static constexpr int kFoc1aStatement = 1073;
  static constexpr int kFoc1bStatement = 1074;

  explicit Timer1Page(Prompter& prompter);

  void Create() override;
  void CommitTyping() override;
  Timer1Settings GetSettings() override;
  void SetSettings(const Timer1Settings& settings) override;
  void OnCrystalChanged(double mhz) override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  // The four 16-bit registers the page fills, each kept as its two bytes.
  enum Register { kTcnt1, kOcr1a, kOcr1b, kIcr1, kRegisterCount };
  struct BytePair {
    int high = 0;
    int low = 0;
  };

  void OnClockSourceChanged();
  void OnModeChanged();
  void OnOutputAChanged();
  void OnOutputBChanged();
  void Recalculate();
  void OnTimeEdited();
  void OnSliderMoved();
  void FillOutputLists(timer1::OutputGroup group);
  void ApplyCount(int count);
  void UpdateDutyTexts();

  // Reading the controls: the check boxes and the time edit into the page state;
  // showing the page state is the reverse, as one batch.
  void ReadControls();
  void WriteControls();
  void ShowState();
  void ReadTimeValue();

  // The value of the register that holds TOP in the current mode, -1 for none.
  int TopRegister() const;
  // A register and its two edits always change together.
  void SetRegister(Register r, int value);
  void SetRegisterBytes(Register r, int high, int low);
  void ShowRegister(Register r);
  void EnableSliders(int mode);
  std::string ResultLine(const timer1::NearestCount& found) const;

  timer1::Clock clock() const { return {crystal_, divider_}; }
  bool HasPrescaledClock() const { return clockSource_ >= 1 && clockSource_ <= 5; }
  bool HasPinClock() const { return clockSource_ == 6 || clockSource_ == 7; }

  // The page state.
  int clockSource_ = 0;
  int mode_ = 0;
  int outputA_ = 0;
  int outputB_ = 0;
  int ices1_ = 0;
  int icnc1_ = 0;
  int ocie1a_ = 0;
  int ocie1b_ = 0;
  int ticie1_ = 0;
  int toie1_ = 0;
  int foc1a_ = 0;
  int foc1b_ = 0;
  std::array<BytePair, kRegisterCount> registers_{
      {{0, 0}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}}};
  double timeValue_ = 1.0;
  int storedUnit_ = -1;  // the unit timeValue_ is in; none until the unit list has a selection
  // Zero until the crystal, a prescaled clock source and a period are known.
  int crystal_ = 0;
  int divider_ = 0;
  double pwmPeriod_ = 0;  // microseconds

  bool takingRecord_ = false;  // SetSettings shows the record's values
};

}  // namespace megainit
