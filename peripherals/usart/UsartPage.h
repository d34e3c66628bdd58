// The "串口通信" page: asynchronous or synchronous operation, parity, stop bits,
// character size, the clock polarity of synchronous operation, the baud rate (picked or
// typed) with the UBRR found for it and the rate's error, U2X, MPCM and the interrupt
// and enable bits of UCSRB.
#pragma once

#include <cstdint>

#include "core/Page.h"
#include "peripherals/usart/UsartSettings.h"

namespace megainit {

class UsartPage : public RecordPage<UsartSettings> {
 public:
  static constexpr int kParityList = 1001;
  static constexpr int kModeList = 1002;
  static constexpr int kStopList = 1005;
  static constexpr int kRxcieCheck = 1006;
  static constexpr int kTxcieCheck = 1007;
  static constexpr int kUdrieCheck = 1008;
  static constexpr int kSizeList = 1009;
  static constexpr int kPolarityList = 1010;
  static constexpr int kBaudCombo = 1011;
  static constexpr int kRxenCheck = 1025;
  static constexpr int kU2xCheck = 1029;
  static constexpr int kTxenCheck = 1033;
  static constexpr int kMpcmCheck = 1036;
  static constexpr int kBaudMessage = 1094;
  static constexpr int kModeNote = 1095;
  static constexpr int kParityNote = 1096;
  static constexpr int kStopNote = 1097;
  static constexpr int kSizeNote = 1098;
  static constexpr int kPolarityNote = 1099;

  explicit UsartPage(Prompter& prompter);

  void Create() override;
  void CommitTyping() override;
  UsartSettings GetSettings() override;
  void SetSettings(const UsartSettings& settings) override;
  void OnCrystalChanged(double mhz) override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  void ReadChecks();
  void ShowChecks();
  void OnModeChanged();
  void OnParityChanged();
  void SearchBaud();

  std::int32_t crystalHz_ = 0;
  // The check values, UBRR and the wanted rate; the lists hold the other fields.
  UsartSettings state_;
};

}  // namespace megainit
