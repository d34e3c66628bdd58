#include "app/MainDialog.h"

#include "app/PageFactory.h"
#include "app/SettingsFile.h"
#include "codegen/GccTranslator.h"
#include "codegen/SourceAssembler.h"
#include "core/Format.h"
#include "settings/ConfigDirectory.h"
#include "settings/RecentFileList.h"

namespace megainit {

const std::array<PageRegistration, kPageCount> kPageRegistrations{{
    {PageId::kFunction, MainDialog::kFunctionTitle, 136, 0},
    {PageId::kAdc, "ADC", 129, 1006},
    {PageId::kSpi, "SPI", 131, 1007},
    {PageId::kTimer0, "Timer0", 143, 1029},
    {PageId::kTimer1, "Timer1", 144, 1040},
    {PageId::kTimer2, "Timer2", 145, 1041},
    {PageId::kPort, "PORT", 149, 1030},
    {PageId::kExtInt, "外中断", 150, 1009},
    {PageId::kPin, MainDialog::kPinTitle, 153, 0},
    {PageId::kWatchdog, "看门狗与E2ROM", 154, 1011},
    {PageId::kComparator, "模拟比较器", 156, 1012},
    {PageId::kUsart, "串口通信", 164, 1010},
    {PageId::kTwi, "TWI", 163, 1013},
    {PageId::kCode, MainDialog::kCodeTitle, 132, 0},
}};

namespace {

const std::vector<std::string> kCrystals{"1.0000",  "1.8432",  "2.0000",  "2.4576", "3.2768",
                                         "3.6864",  "4.0000",  "4.6080",  "4.9152", "6.0000",
                                         "7.3728",  "8.0000",  "9.2160",  "10.000", "11.0592",
                                         "12.0000", "14.0000", "14.7456", "16.0000"};
const std::vector<std::string> kDevices{"M8", "M16", "M32"};
const std::vector<std::string> kCompilers{"GCC", "ICC"};
const std::vector<std::string> kSaveLoadItems{"请选择功能.....", "保存设置", "加载设置"};

// The order in which pages hear of a crystal or device change.
constexpr std::array kCrystalListeners{PageId::kAdc,    PageId::kSpi,    PageId::kTimer0,
                                       PageId::kTimer1, PageId::kTimer2, PageId::kTwi,
                                       PageId::kUsart};
constexpr std::array kDeviceListeners{PageId::kTimer0, PageId::kPort, PageId::kExtInt,
                                      PageId::kAdc};

// The fixed order of the fragments and of the call lines in init_devices.
struct GenerationStep {
  std::size_t makeField;
  PageId page;
  const char* callLine;
};
constexpr std::array<GenerationStep, 11> kGenerationOrder{{
    {MakeSettings::kPort, PageId::kPort, " port_init();\r\n"},
    {MakeSettings::kTimer0, PageId::kTimer0, " timer0_init();\r\n"},
    {MakeSettings::kTimer1, PageId::kTimer1, " timer1_init();\r\n"},
    {MakeSettings::kTimer2, PageId::kTimer2, " timer2_init();\r\n"},
    {MakeSettings::kAdc, PageId::kAdc, " adc_init();\r\n"},
    {MakeSettings::kComparator, PageId::kComparator, " comparator_init();\r\n"},
    {MakeSettings::kSpi, PageId::kSpi, " spi_init();\r\n"},
    {MakeSettings::kTwi, PageId::kTwi, " twi_init();\r\n"},
    {MakeSettings::kUsart, PageId::kUsart, " usart_init();\r\n"},
    {MakeSettings::kExtInt, PageId::kExtInt, " int_init();\r\n"},
    {MakeSettings::kWatchdog, PageId::kWatchdog, " watchdog_init();\r\n"},
}};

constexpr const char* kPortQuestion = "你没有设置端口输入\\输出特性,是否要要现在设置";
constexpr const char* kPortQuestionCaption = "警告";

}  // namespace

MainDialog::MainDialog(Prompter& prompter)
    : Dialog(prompter),
      function_(std::make_unique<FunctionPage>(prompter)),
      pin_(std::make_unique<PinPage>(prompter)),
      code_(std::make_unique<CodePage>(prompter)) {
  AddList(kCompilerList, kCompilers);
  AddList(kDeviceList, kDevices);
  AddList(kCrystalList, kCrystals);
  AddList(kSaveLoadList, kSaveLoadItems);
  OnSelect(kCrystalList, [this] { OnCrystalSelected(); });
  OnSelect(kDeviceList, [this] { OnDeviceSelected(); });
  OnSelect(kSaveLoadList, [this] { OnSaveLoadSelected(); });

  auto own = [this](PageId id, std::unique_ptr<Page> page) {
    pages_[static_cast<std::size_t>(id)] = page.get();
    owned_[static_cast<std::size_t>(id)] = std::move(page);
  };
  own(PageId::kAdc, MakeAdcPage(prompter));
  own(PageId::kSpi, MakeSpiPage(prompter));
  own(PageId::kTimer0, MakeTimer0Page(prompter));
  own(PageId::kTimer1, MakeTimer1Page(prompter));
  own(PageId::kTimer2, MakeTimer2Page(prompter));
  own(PageId::kPort, MakePortPage(prompter));
  own(PageId::kExtInt, MakeExtIntPage(prompter));
  own(PageId::kWatchdog, MakeWatchdogPage(prompter));
  own(PageId::kComparator, MakeComparatorPage(prompter));
  own(PageId::kUsart, MakeUsartPage(prompter));
  own(PageId::kTwi, MakeTwiPage(prompter));
  pages_[static_cast<std::size_t>(PageId::kFunction)] = function_.get();
  pages_[static_cast<std::size_t>(PageId::kPin)] = pin_.get();
  pages_[static_cast<std::size_t>(PageId::kCode)] = code_.get();
}

MainDialog::~MainDialog() = default;

void MainDialog::Initialize() {
  function_->SetMainWindow(this);
  tab_.SetSink(this);
  for (const PageRegistration& r : kPageRegistrations) {
    tab_.AddPage(r.title, &page(r.id), r.templateId, r.checkId);
  }
  tab_.CreatePages();
  tab_.ShowPage(kFunctionTitle);
  tab_.ShowPage(kCodeTitle);
  tab_.SelectTab(0);
  function_->SetPinPage(pin_.get());
  if (SelectString(kCrystalList, "8.0000") >= 0) OnCrystalSelected();
  if (configDirectory_.empty()) configDirectory_ = DefaultConfigDirectory();
  Select(kSaveLoadList, 0);
  if (SelectString(kDeviceList, "M32") >= 0) OnDeviceSelected();
  Select(kCompilerList, 0);
}

double MainDialog::CrystalMhz() const {
  return ParseLeadingDouble(SelectedText(kCrystalList));
}

void MainDialog::OnCrystalSelected() {
  double mhz = CrystalMhz();
  for (PageId id : kCrystalListeners) page(id).OnCrystalChanged(mhz);
}

void MainDialog::OnDeviceSelected() {
  currentDevice_ = SelectedText(kDeviceList);
  for (PageId id : kDeviceListeners) page(id).OnDeviceChanged(std::string(currentDevice_));
}

Page* MainDialog::PageByTitle(const std::string& title) {
  for (const PageRegistration& r : kPageRegistrations) {
    if (title == r.title) return &page(r.id);
  }
  return nullptr;
}

void MainDialog::GenerateSource() {
  MakeSettings make = function_->GetSettings();
  if (!make.InUse(MakeSettings::kPort)) {
    AskForPorts();
    return;
  }
  SourceAssembler assembler(currentDevice_);
  for (const GenerationStep& step : kGenerationOrder) {
    if (!make.InUse(step.makeField)) continue;
    Page& p = page(step.page);
    // The watchdog page decides on its call line before its fragment is made.
    bool callLine = p.WantsCallLine();
    CodeFragment fragment = p.GenerateCode(currentDevice_);
    for (const std::string& declaration : fragment.declarations) {
      assembler.AppendPrototype(declaration);
    }
    assembler.AppendFragment(fragment.text);
    if (callLine) assembler.AppendCallLine(step.callLine);
  }
  std::string text = assembler.Finish();
  if (Selection(kCompilerList) == 0) text = TranslateToGcc(text, currentDevice_);
  code_->SetCodeText(std::move(text));
  tab_.SelectTab(tab_.GetTabCount() - 1);
}

void MainDialog::AskForPorts() {
  if (!prompter().AskYesNo(kPortQuestion, kPortQuestionCaption)) return;
  function_->SetPortBox();
  tab_.SelectTab(0);
  OnPageMsg(1, "PORT");
}

void MainDialog::OnPageMsg(int wParam, const std::string& title) {
  if (loading_) {
    if (wParam == 0) tab_.HidePage(title);
    if (wParam == 1) tab_.ShowPage(title);
    return;
  }
  tab_.HidePage(kCodeTitle);
  int shownAt = 0;
  if (wParam == 0) tab_.HidePage(title);
  if (wParam == 1) shownAt = tab_.ShowPage(title);
  tab_.ShowPage(kCodeTitle);
  if (wParam == 0) tab_.SelectTab(0);
  if (wParam == 1) tab_.SelectTab(shownAt != 0 ? shownAt : tab_.GetTabCount() - 2);
  code_->SetCodeText("");
}

void MainDialog::OnTabClosed(int checkId) {
  if (loading_) return;
  tab_.HidePage(kCodeTitle);
  if (checkId != 0) {
    function_->ClearCheck(checkId);
  } else {
    function_->ClearPinChoice();
  }
  tab_.ShowPage(kCodeTitle);
  code_->SetCodeText("");
}

CPathDialog& MainDialog::FileDialog(std::unique_ptr<CPathDialog>& dialog,
                                    CPathDialog::Variant variant) {
  if (!dialog) {
    dialog = std::make_unique<CPathDialog>(prompter(), variant,
                                           configDirectory_ / RecentFileList::kFileName);
  }
  return *dialog;
}

void MainDialog::OnSaveLoadSelected() {
  int item = Selection(kSaveLoadList);
  if (fileDialogHost_ != nullptr && (item == 1 || item == 2)) {
    bool save = item == 1;
    CPathDialog& dialog = save ? FileDialog(saveDialog_, CPathDialog::Variant::kSave)
                               : FileDialog(loadDialog_, CPathDialog::Variant::kOpen);
    FileDialogHost::Outcome outcome = fileDialogHost_->RunFileDialog(dialog);
    if (dialog.Finish(outcome.result, outcome.fullPath) == CPathDialog::kOk) {
      if (save) {
        SaveSettings(*this, dialog.ChosenPath());
      } else {
        LoadSettingsFromDialog(*this, dialog.ChosenPath());
      }
    }
  }
  Select(kSaveLoadList, 0);
}

void MainDialog::Close() {
  tab_.SetVisible(false);
  visible_ = false;
  SaveLastConfiguration(*this);
  running_ = false;
}

}  // namespace megainit
