// The "SPI" page: the SPI interrupt and enable bits, the bit order, master or slave,
// the transfer mode (clock polarity and phase), the prescaler and SPI2X, each with the
// statement that makes the setting by hand, and the SPI clock for the crystal.
#pragma once

#include <cstdint>

#include "core/Page.h"
#include "peripherals/spi/SpiSettings.h"

namespace megainit {

class SpiPage : public RecordPage<SpiSettings> {
 public:
  static constexpr int kPrescalerList = 1001;
  static constexpr int kHighFirstRadio = 1002;
  static constexpr int kLowFirstRadio = 1003;
  static constexpr int kModeList = 1005;
  static constexpr int kInterruptCheck = 1006;
  static constexpr int kEnableCheck = 1007;
  static constexpr int kDoubleSpeedCheck = 1029;
  static constexpr int kClockLine = 1031;
  static constexpr int kSlaveRadio = 1034;
  static constexpr int kMasterRadio = 1035;
  static constexpr int kPollingBox = 1037;
  static constexpr int kModeBox = 1038;
  static constexpr int kPrescalerBox = 1039;
  static constexpr int kRoleBox = 1040;
  static constexpr int kBitOrderBox = 1041;
  static constexpr int kEnableBox = 1042;
  static constexpr int kInterruptBox = 1043;
  static constexpr int kDoubleSpeedBox = 1044;

  explicit SpiPage(Prompter& prompter);

  void Create() override;
  SpiSettings GetSettings() override;
  void SetSettings(const SpiSettings& settings) override;
  void OnCrystalChanged(double mhz) override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  void ReadChecks();
  void OnPrescalerChanged();
  void OnModeChanged();
  void ShowInterruptStatement();
  void ShowEnableStatement();
  void OnDoubleSpeedClicked();
  void OnBitOrderClicked(int bitOrder);
  void OnRoleClicked(int role);
  void CheckRadios();

  std::int32_t crystalHz_ = 0;
  SpiSettings state_;
};

}  // namespace megainit
