// The "模拟比较器" page: the ACD, ACBG, ACIE and ACIC bits, the interrupt mode, the
// negative input (AIN1 or an ADC channel through the multiplexer) and a help text.
#pragma once

#include "core/Page.h"
#include "peripherals/comparator/ComparatorSettings.h"

namespace megainit {

class ComparatorPage : public RecordPage<ComparatorSettings> {
 public:
  static constexpr int kModeList = 1001;
  static constexpr int kNegativeInputList = 1005;
  static constexpr int kDisableCheck = 1006;
  static constexpr int kBandGapCheck = 1007;
  static constexpr int kInterruptCheck = 1008;
  static constexpr int kInputCaptureCheck = 1033;
  static constexpr int kHelpLabel = 1072;

  explicit ComparatorPage(Prompter& prompter);

  void Create() override;
  ComparatorSettings GetSettings() override;
  void SetSettings(const ComparatorSettings& settings) override;
  CodeFragment GenerateCode(const Device& device) override;
};

}  // namespace megainit
