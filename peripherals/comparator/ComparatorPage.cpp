/*
 * Builds the comparator page and moves its state between the controls and a ComparatorSettings
 * record. The page keeps no copy of the record: SetSettings writes the controls, GetSettings reads
 * them back, and GenerateCode passes a fresh reading to GenerateComparatorCode. The constructor
 * must add the controls before Create selects the first items and fills in the help.
 */
#include "peripherals/comparator/ComparatorPage.h"

#include <vector>

#include "core/LanguageTables.h"
#include "peripherals/comparator/ComparatorCode.h"
#include "peripherals/comparator/ComparatorEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kComparatorEnglish> Tr;

// The position of an item is the value stored in interruptMode, so the reserved entry has to stay:
// without it the falling edge would move from 2 to 1.
std::vector<std::string> ModeItems() {
  return TextList({Tr("比较器的输出的任意变化都产生中断"), Tr("保留,没用"),
                   Tr("比较器输出的下降沿产生中断"), Tr("比较器输出的上升没产生中断")});
}
// Item 0 is AIN1 and item n is ADC channel n - 1, so ADC3 is stored as negativeInput 4.
const std::vector<std::string> kNegativeInputItems{"AIN1", "ADC0", "ADC1", "ADC2", "ADC3",
                                                   "ADC4", "ADC5", "ADC6", "ADC7"};

}  // namespace

ComparatorPage::ComparatorPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(7);  // the controls below, stored without a move
  AddCheck(kDisableCheck, Tr("(ACD)禁用模拟比较器"));
  AddCheck(kBandGapCheck, Tr("(ACBG)使用片内基准电压(1.23 V)"));
  AddCheck(kInterruptCheck, Tr("(ACIE)模拟比较器中断使能"));
  AddCheck(kInputCaptureCheck, Tr("(ACIC)使用定时器1的输入捕捉功能"));
  AddList(kModeList, ModeItems());
  AddList(kNegativeInputList, kNegativeInputItems);
  AddLabel(kHelpLabel);
}

void ComparatorPage::Create() {
  Select(kModeList, 0);
  Select(kNegativeInputList, 0);
  SetText(kHelpLabel, Tr(kComparatorHelpText));
}

ComparatorSettings ComparatorPage::GetSettings() {
  ComparatorSettings s;
  s.bandGap = IsChecked(kBandGapCheck) ? 1 : 0;
  s.disabled = IsChecked(kDisableCheck) ? 1 : 0;
  s.inputCapture = IsChecked(kInputCaptureCheck) ? 1 : 0;
  s.interrupt = IsChecked(kInterruptCheck) ? 1 : 0;
  s.interruptMode = Selection(kModeList);
  s.negativeInput = Selection(kNegativeInputList);
  return s;
}

void ComparatorPage::SetSettings(const ComparatorSettings& s) {
  Select(kModeList, s.interruptMode);
  Select(kNegativeInputList, s.negativeInput);
  SetCheck(kBandGapCheck, s.bandGap != 0);
  SetCheck(kDisableCheck, s.disabled != 0);
  SetCheck(kInputCaptureCheck, s.inputCapture != 0);
  SetCheck(kInterruptCheck, s.interrupt != 0);
}

CodeFragment ComparatorPage::GenerateCode(const Device& /*device*/) {
  return GenerateComparatorCode(GetSettings());
}

}  // namespace megainit
