// The "外中断" page: on which condition INT0, INT1 and INT2 trigger, if at all, each
// with the statement that makes the setting by hand.
#pragma once

#include "core/Page.h"
#include "peripherals/extint/ExtIntSettings.h"

namespace megainit {

class ExtIntPage : public RecordPage<ExtIntSettings> {
 public:
  static constexpr int kInt0List = 1001;
  static constexpr int kInt1List = 1002;
  static constexpr int kInt2List = 1003;
  static constexpr int kInt0Box = 1062;
  static constexpr int kInt1Box = 1063;
  static constexpr int kInt2Box = 1064;

  explicit ExtIntPage(Prompter& prompter);

  void Create() override;
  ExtIntSettings GetSettings() override;
  void SetSettings(const ExtIntSettings& settings) override;
  void OnDeviceChanged(const Device& device) override;
  CodeFragment GenerateCode(const Device& device) override;

 private:
  void ShowStatement(int list);
};

}  // namespace megainit
