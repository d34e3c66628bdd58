// The "Timer2" page: Timer/Counter2 as the Timer0 page configures Timer/Counter0, with a
// prescaler of seven division factors, no external clock pin, and the asynchronous
// clock on the TOSC1 pin (AS2), whose frequency the user enters.
#pragma once

#include "peripherals/timer2/Timer2Settings.h"
#include "peripherals/timer8/Timer8Page.h"

namespace megainit {

class Timer2Page : public RecordPage<Timer2Settings, Timer8Page> {
 public:
  static constexpr int kToscUnitList = 1002;
  static constexpr int kAsyncCheck = 1025;
  static constexpr int kTcntEdit = 1057;
  static constexpr int kOcrEdit = 1058;
  static constexpr int kOverflowStatement = 1059;
  static constexpr int kCompareStatement = 1060;
  static constexpr int kForceStatement = 1061;
  static constexpr int kToscEdit = 1062;

  explicit Timer2Page(Prompter& prompter);

  Timer2Settings GetSettings() override;
  void SetSettings(const Timer2Settings& settings) override;
  void OnCrystalChanged(double mhz) override;
  void CommitTyping() override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  void OnAsyncClicked();
  void OnToscEdited();
  int ToscClock() const;
  void OnToscUnitChanged();

  void ReadControls() override;
  void WriteControls() override;
  void CreateExtras() override;
  std::string SquareWaveText(const SquareWave& wave) const override;
  std::string CtcRangeText(const CtcRange& range) const override;

  int async_ = 0;
  double toscFrequency_ = 1000000.0;  // in the unit storedToscUnit_
  int storedToscUnit_ = 0;            // Hz, KHz, MHz
  int crystal_ = 0;                   // Hz; the timer clock while AS2 is clear
};

}  // namespace megainit
