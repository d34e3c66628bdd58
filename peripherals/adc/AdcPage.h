// The "ADC" page: reference source and voltage, input channel or differential pair with
// its gain, auto-trigger source, prescaler, result adjustment and the ADEN, ADSC, ADATE
// and ADIE bits, each list with the statement that makes its setting by hand, and the
// ADC clock message for the current crystal.
#pragma once

#include "core/Page.h"
#include "peripherals/adc/AdcSettings.h"

namespace megainit {

class AdcPage : public RecordPage<AdcSettings> {
 public:
  static constexpr int kReferenceList = 1001;
  static constexpr int kLeftRadio = 1002;
  static constexpr int kRightRadio = 1003;
  static constexpr int kLayoutLabel = 1004;
  static constexpr int kChannelList = 1005;
  static constexpr int kEnableCheck = 1006;
  static constexpr int kAutoTriggerCheck = 1007;
  static constexpr int kInterruptCheck = 1008;
  static constexpr int kPrescalerList = 1009;
  static constexpr int kTriggerList = 1010;
  static constexpr int kChannelBox = 1011;
  static constexpr int kTriggerBox = 1012;
  static constexpr int kReferenceBox = 1013;
  static constexpr int kPrescalerBox = 1014;
  static constexpr int kVoltageEdit = 1022;
  static constexpr int kStartHint = 1023;
  static constexpr int kStartCheck = 1025;
  static constexpr int kClockLabel = 1026;
  static constexpr int kPollHint = 1030;
  static constexpr int kSleepHint = 1074;

  explicit AdcPage(Prompter& prompter);

  void Create() override;
  void CommitTyping() override;
  AdcSettings GetSettings() override;
  void SetSettings(const AdcSettings& settings) override;
  void OnCrystalChanged(double mhz) override;
  void OnDeviceChanged(const Device& device) override;
  CodeFragment GenerateCode(const Device& device) override;

  // The AREF voltage the page remembers while another reference is chosen; it lasts as
  // long as the page (the whole run of the window) and is never stored in a file.
  double SavedExternalVoltage() const { return savedExternalVoltage_; }

 private:
  // Reading the controls: check states and the voltage edit into the page state.
  void ReadControls();
  // Showing the page state in the check boxes and the voltage edit, as one batch.
  void ShowChecksAndVoltage();

  void OnReferenceSelected();
  void OnChannelSelected();
  void OnPrescalerSelected();
  void OnTriggerSelected();
  void OnAutoTriggerClicked();
  void ShowChannelStatement();
  void ShowTriggerStatement();
  void ShowPrescaler();
  void ShowAdjustment();

  // The page state.
  int autoTrigger_ = 0;
  int enable_ = 0;
  int interrupt_ = 0;
  int startConversion_ = 0;
  int leftAdjust_ = 0;
  int channel_ = 0;
  int reference_ = 0;
  int trigger_ = 0;
  int prescaler_ = 0;
  double voltage_ = 5.0;
  int crystalHz_ = 8000000;
  double savedExternalVoltage_ = 5.0;
  int shownReference_ = -1;  // the reference the voltage edit was last set for
};

}  // namespace megainit
