#include "app/FunctionPage.h"

#include <array>

#include "app/PageTab.h"

namespace megainit {
namespace {

constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

struct BoxInfo {
  int id;
  const char* label;
  const char* title;  // tab title sent in PageMsg; nullptr for the disabled boxes
  std::size_t field;
};

// In the page's control order: the column "初始化", then the disabled "功能代码".
constexpr std::array<BoxInfo, 20> kBoxes{{
    {1030, "Port", "PORT", MakeSettings::kPort},
    {1009, "外中断", "外中断", MakeSettings::kExtInt},
    {1029, "Timer0", "Timer0", MakeSettings::kTimer0},
    {1040, "Timer1", "Timer1", MakeSettings::kTimer1},
    {1041, "Timer2", "Timer2", MakeSettings::kTimer2},
    {1006, "ADC", "ADC", MakeSettings::kAdc},
    {1007, "SPI", "SPI", MakeSettings::kSpi},
    {1013, "TWI", "TWI", MakeSettings::kTwi},
    {1012, "模拟比较器", "模拟比较器", MakeSettings::kComparator},
    {1010, "串口通信", "串口通信", MakeSettings::kUsart},
    {1011, "看门狗与E2ROM", "看门狗与E2ROM", MakeSettings::kWatchdog},
    {1015, "液晶字模生成", nullptr, kNoField},
    {1025, "LCD", nullptr, 4},
    {1008, "温度传感18b20", nullptr, 2},
    {1033, "步进电机", nullptr, 3},
    {1036, "DAC", nullptr, 5},
    {1014, "红外遥控解码", nullptr, 15},
    {1016, "语音芯片ISD系列", nullptr, 16},
    {1017, "超声波测距", nullptr, 17},
    {1018, "可控硅", nullptr, kNoField},
}};

// The order in which SetSettings replays the clicks of the enabled boxes.
constexpr std::array<int, 11> kReplayOrder{1006, 1007, 1029, 1040, 1041, 1030,
                                           1009, 1011, 1012, 1013, 1010};

struct RadioInfo {
  int id;
  const char* label;
  const char* pictureName;  // nullptr for the disabled spares
};

constexpr std::array<RadioInfo, 10> kRadios{{
    {1084, "M32引脚图", "M32"},
    {1088, "M8引脚图", "M8"},
    {1085, "红外\\霍耳开关", "Red"},
    {1086, "红外接收引脚", "Red_Rec"},
    {1087, "其它", "other0"},
    {1089, "备用", nullptr},
    {1090, "备用", nullptr},
    {1091, "备用", nullptr},
    {1092, "备用", nullptr},
    {1093, "备用", nullptr},
}};

const BoxInfo* FindBox(int id) {
  for (const BoxInfo& b : kBoxes) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

const char* PictureName(int index) {
  for (const RadioInfo& r : kRadios) {
    if (r.id - FunctionPage::kFirstRadio == index) return r.pictureName;
  }
  return nullptr;
}

}  // namespace

FunctionPage::FunctionPage(Prompter& prompter) : Page(prompter) {
  for (const BoxInfo& b : kBoxes) {
    AddCheck(b.id, b.label).enabled = b.title != nullptr;
    if (b.title != nullptr) OnClick(b.id, [this, id = b.id] { OnCheckClicked(id); });
  }
  for (const RadioInfo& r : kRadios) {
    AddCheck(r.id, r.label, kRadioGroup).enabled = r.pictureName != nullptr;
    OnClick(r.id, [this, id = r.id] { OnRadioClicked(id); });
  }
}

void FunctionPage::Create() {
  ClearPinChoice();
}

int FunctionPage::CheckIdOfTitle(const std::string& title) {
  for (const BoxInfo& b : kBoxes) {
    if (b.title != nullptr && title == b.title) return b.id;
  }
  return 0;
}

void FunctionPage::ReadStates() {
  for (const BoxInfo& b : kBoxes) {
    if (b.field != kNoField) values_.fields[b.field] = IsChecked(b.id) ? 1 : 0;
  }
}

void FunctionPage::ShowStates() {
  for (const BoxInfo& b : kBoxes) {
    if (b.field != kNoField) SetCheck(b.id, values_.fields[b.field] != 0);
  }
}

void FunctionPage::OnCheckClicked(int id) {
  ReadStates();
  const BoxInfo* box = FindBox(id);
  if (mainWindow_ != nullptr) mainWindow_->OnPageMsg(IsChecked(id) ? 1 : 0, box->title);
}

void FunctionPage::OnRadioClicked(int id) {
  chosenIndex_ = id - kFirstRadio;
  if (chosenIndex_ >= 0 && chosenIndex_ <= 4 && pinPage_ != nullptr) {
    pinPage_->OnPicMsg(chosenIndex_, PictureName(chosenIndex_));
  }
  if (mainWindow_ != nullptr) mainWindow_->OnPageMsg(1, "引脚图");
  for (const RadioInfo& r : kRadios) SetCheck(r.id, r.id == kFirstRadio + chosenIndex_);
}

MakeSettings FunctionPage::GetSettings() {
  ReadStates();
  return values_;
}

void FunctionPage::SetSettings(const MakeSettings& settings) {
  values_ = settings;
  ShowStates();
  for (int id : kReplayOrder) OnCheckClicked(id);
}

void FunctionPage::SetPortBox() {
  // Read the boxes first: a box cleared by closing its tab must not come back here.
  ReadStates();
  values_.fields[MakeSettings::kPort] = 1;
  ShowStates();
}

void FunctionPage::ClearCheck(int checkId) {
  if (Has(checkId)) SetCheck(checkId, false);
}

void FunctionPage::ClearPinChoice() {
  for (const RadioInfo& r : kRadios) SetCheck(r.id, false);
}

}  // namespace megainit
