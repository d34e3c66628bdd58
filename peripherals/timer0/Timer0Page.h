// The "Timer0" page: Timer/Counter0's mode, compare output OC0, clock source (the
// prescaler or the T0 pin), FOC0, TOIE0 and OCIE0, the count nearest to a wanted time
// or frequency, and the duty slider of the PWM modes. The ATmega8's Timer0 has no
// compare unit: there the page offers normal mode only.
#pragma once

#include "peripherals/timer0/Timer0Settings.h"
#include "peripherals/timer8/Timer8Page.h"

namespace megainit {

class Timer0Page : public RecordPage<Timer0Settings, Timer8Page> {
 public:
  static constexpr int kModeStatement = 1038;
  static constexpr int kOutputStatement = 1043;
  static constexpr int kClockStatement = 1044;
  static constexpr int kOverflowStatement = 1045;
  static constexpr int kCompareStatement = 1046;
  static constexpr int kForceStatement = 1047;
  static constexpr int kTcntEdit = 1051;
  static constexpr int kOcrEdit = 1052;

  explicit Timer0Page(Prompter& prompter);

  Timer0Settings GetSettings() override;
  void SetSettings(const Timer0Settings& settings) override;
  void OnCrystalChanged(double mhz) override;
  void OnDeviceChanged(const Device& device) override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  bool IsPinClock(int source) const override { return source == 6 || source == 7; }
  bool HasForceCompare() const override { return compareUnit_; }
  void ShowPinClock(std::string& info) override;
  std::string SquareWaveText(const SquareWave& wave) const override;
  std::string CtcRangeText(const CtcRange& range) const override;

  bool compareUnit_ = true;  // the device has OCR0 and OC0 (not the ATmega8)
};

}  // namespace megainit
