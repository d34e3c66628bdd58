// The "PORT" page: DDRx and PORTx of ports A-D, bit by bit, as 64 check boxes.
#pragma once

#include "core/Page.h"
#include "peripherals/port/PortSettings.h"

namespace megainit {

class PortPage : public RecordPage<PortSettings> {
 public:
  static constexpr int kFirstBox = 1009;
  static constexpr int kLastBox = 1072;

  explicit PortPage(Prompter& prompter);

  PortSettings GetSettings() override { return values_; }
  void SetSettings(const PortSettings& settings) override;
  void OnDeviceChanged(const Device& device) override;
  CodeFragment GenerateCode(const Device& device) override;

  // The first box id of the row that shows a register.
  static int RowStart(PortSettings::Register r);

 private:
  void OnBoxClicked(int id);
  void ShowRow(std::size_t row);

  PortSettings values_;
};

}  // namespace megainit
