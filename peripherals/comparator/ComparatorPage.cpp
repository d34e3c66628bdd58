#include "peripherals/comparator/ComparatorPage.h"

#include <vector>

#include "peripherals/comparator/ComparatorCode.h"
#include "peripherals/comparator/ComparatorEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kComparatorEnglish> Tr;

std::vector<std::string> ModeItems() {
  return {Tr("比较器的输出的任意变化都产生中断"), Tr("保留,没用"), Tr("比较器输出的下降沿产生中断"),
          Tr("比较器输出的上升没产生中断")};
}
const std::vector<std::string> kNegativeInputItems{"AIN1", "ADC0", "ADC1", "ADC2", "ADC3",
                                                   "ADC4", "ADC5", "ADC6", "ADC7"};

constexpr const char* kHelpText =
    "注意:\r\r 模拟比较器的正极输入为AIN0,如果ACBG置位后,便使用片内基准(1.23 "
    "V)作为模拟比较的正极输入."
    "而负极输入可以有多个,通过左边的比较器的负极输入引脚选择即可,"
    "如果要选择ADCn来作为模拟比较器的负极输入,"
    "则必先禁用ADC转换,否则不能使用这些通道来作为负极输入.\r\r "
    "模拟比较器的输出经同步后是直接连接到ACSR\r"
    "的ACO位(第五位),这位是只读的,因此,可以通过读这位来判断电压比较的结果.\r\r  "
    "使用定时器1的输入捕捉功能是指,"
    "当比较器的输出发生变化时,且定时器1允许输入捕捉,"
    "则会将此时的TCNT1H与TCNT1L的值拷贝到ICR1H与ICR1L中去,"
    "这主要用于与时间有关的测量方面,如果所使用的功能与时间无关,可不使用这个功能."
    "定时器1的输入捕捉功能还可以"
    "通过ICP1引脚电平的变化来触发,这样就可以把记录下来的触发时刻来计算,输入的波形的脉宽,占空比,"
    "周期,频率等数据";

}  // namespace

ComparatorPage::ComparatorPage(Prompter& prompter) : RecordPage(prompter) {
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
  SetText(kHelpLabel, Tr(kHelpText));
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
