// The "TWI" page: TWCR's interrupt, enable and acknowledge bits, the own slave address
// bit by bit with the general-call bit, the bit-rate prescaler, and the TWBR value whose
// bit rate is nearest a wanted one, with the range the crystal allows.
#pragma once

#include <string>

#include "core/Page.h"
#include "peripherals/twi/TwiSettings.h"

namespace megainit {

class TwiPage : public RecordPage<TwiSettings> {
 public:
  static constexpr int kInterruptCheck = 1006;   // TWIE
  static constexpr int kEnableCheck = 1008;      // TWEN
  static constexpr int kAckCheck = 1007;         // TWEA
  static constexpr int kFirstAddressBox = 1026;  // address bit 7; 1032 is bit 1
  static constexpr int kLastAddressBox = 1032;
  static constexpr int kAddressLabel = 1083;
  static constexpr int kGeneralCallCheck = 1025;  // TWGCE
  static constexpr int kPrescalerList = 1001;
  static constexpr int kRangeLabel = 1081;
  static constexpr int kRateEdit = 1062;
  static constexpr int kUnitList = 1005;
  static constexpr int kResultLabel = 1082;

  // The unit list's items.
  enum Unit : int { kHz = 0, kKhz = 1 };

  explicit TwiPage(Prompter& prompter);

  void Create() override;
  void CommitTyping() override;
  TwiSettings GetSettings() override;
  void SetSettings(const TwiSettings& settings) override;
  void OnCrystalChanged(double mhz) override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  void ReadControls();
  void ShowState();
  void OnPrescalerChanged();
  void OnUnitChanged();
  void OnRateEdited();
  bool SearchBitRate();
  void ShowRegisterRate();
  void OnAddressClicked();
  bool IsKhz(int unit) const { return unit != kHz; }

  // The page state.
  int crystalHz_ = 0;
  int prescaler_ = 1;  // P: 1, 4, 16 or 64
  int twbr_ = 0;
  int address_ = 0;  // bits 7..1
  double rate_ = 1.0;
  int shownUnit_ = kKhz;  // the unit rate_ is expressed in
  bool twie_ = false, twen_ = false, twea_ = false, twgce_ = false;

  bool rateRead_ = true;  // whether the last reading found a number in the rate edit
};

}  // namespace megainit
