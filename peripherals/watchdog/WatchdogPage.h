// The "看门狗与E2ROM" page: whether watchdog_init starts the watchdog and with which
// time-out, with the statements that do it by hand and fixed hints (feeding the
// watchdog, testing for a watchdog reset, stopping it); and which EEPROM functions and
// whether the EEPROM-ready stub are generated.
#pragma once

#include "core/Page.h"
#include "peripherals/watchdog/WatchdogSettings.h"

namespace megainit {

class WatchdogPage : public RecordPage<WatchdogSettings> {
 public:
  static constexpr int kEnableCheck = 1006;
  static constexpr int kEnableStatement = 1062;
  static constexpr int kPrescalerList = 1001;
  static constexpr int kPrescalerStatement = 1049;
  static constexpr int kFeedHint = 1063;
  static constexpr int kResetTestHint = 1064;
  static constexpr int kDisableHint = 1075;
  static constexpr int kReadyIsrCheck = 1007;
  static constexpr int kReadCheck = 1008;
  static constexpr int kWriteCheck = 1009;
  static constexpr int kReadsCheck = 1010;
  static constexpr int kWritesCheck = 1011;

  explicit WatchdogPage(Prompter& prompter);

  void Create() override;
  WatchdogSettings GetSettings() override;
  void SetSettings(const WatchdogSettings& settings) override;
  CodeFragment GenerateCode(const Device& device) override;
  // init_devices calls watchdog_init only while the watchdog is enabled.
  bool WantsCallLine() override;

 private:
  void ShowPrescalerStatement();
  void OnEnableClicked();
  // A multi-byte function calls its single-byte one: choosing it forces that one on.
  void OnMultiByteClicked(int multiCheck, int singleCheck);
};

}  // namespace megainit
