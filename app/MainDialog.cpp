/*
 * Drives the window: list selections reach the pages, ticks become tabs, pages in use become
 * source text, and settings files are saved and loaded. Configuration pages are built on demand; a
 * crystal or device change goes at once to the pages already built and into missed_, which is
 * replayed into a page built later. Outside a load, a change of tabs takes the code tab off, puts
 * it back at the end and empties its text, as the source no longer matches the choice. Initialize
 * has to run before the window is used.
 */
#include "app/MainDialog.h"

#include "app/AppMessagesEnglish.h"
#include "app/LoadMessage.h"
#include "app/SettingsFile.h"
#include "codegen/GccTranslator.h"
#include "codegen/IsrTranslator.h"
#include "codegen/SourceAssembler.h"
#include "codegen/UserCode.h"
#include "core/Format.h"
#include "core/LanguageTables.h"
#include "platform/ConfigDirectory.h"
#include "settings/RecentFileList.h"

namespace megainit {

namespace {

constexpr Translator<kAppMessagesEnglish> Tr;

// CrystalMhz parses the selected text as a number. Initialize selects "8.0000" by its text, and
// without a match no crystal would be announced to the pages at start-up.
const std::vector<std::string> kCrystals{"1.0000",  "1.8432",  "2.0000",  "2.4576", "3.2768",
                                         "3.6864",  "4.0000",  "4.6080",  "4.9152", "6.0000",
                                         "7.3728",  "8.0000",  "9.2160",  "10.000", "11.0592",
                                         "12.0000", "14.0000", "14.7456", "16.0000"};
// The names also serve as keys: OnDeviceSelected finds the device by the selected text.
std::vector<std::string> DeviceListItems() {
  std::vector<std::string> items;
  for (const Device& device : Devices()) items.emplace_back(device.name);
  return items;
}
// GenerateSource tests for position 0, so GCC has to stay first. With ICC selected the text is
// left untranslated.
const std::vector<std::string> kCompilers{"GCC", "ICC"};
// OnSaveLoadSelected tells the items apart by position: 0 is the resting prompt, 1 saves and 2
// loads.
std::vector<std::string> SaveLoadItems() {
  return TextList({Tr("请选择功能....."), Tr("保存设置"), Tr("加载设置")});
}

const char* TitleOf(PageId id) {
  return RowOf(id).title;
}

constexpr const char* kPortQuestion = "你没有设置端口输入\\输出特性,是否要要现在设置";
constexpr const char* kPortQuestionCaption = "警告";

}  // namespace

MainDialog::MainDialog(Prompter& prompter)
    : Dialog(prompter),
      function_(std::make_unique<FunctionPage>(prompter)),
      pin_(std::make_unique<PinPage>(prompter)),
      code_(std::make_unique<CodePage>(prompter)) {
  ReserveControls(4);  // the lists below, stored without a move
  AddList(kCompilerList, kCompilers);
  AddList(kDeviceList, DeviceListItems());
  AddList(kCrystalList, kCrystals);
  AddList(kSaveLoadList, SaveLoadItems());
  OnSelect(kCrystalList, [this] { OnCrystalSelected(); });
  OnSelect(kDeviceList, [this] { OnDeviceSelected(); });
  OnSelect(kSaveLoadList, [this] { OnSaveLoadSelected(); });

  // These three exist from the start and belong to their own members, not to owned_, so page()
  // finds them and does not call BuildPage.
  pages_[static_cast<std::size_t>(PageId::kFunction)] = function_.get();
  pages_[static_cast<std::size_t>(PageId::kPin)] = pin_.get();
  pages_[static_cast<std::size_t>(PageId::kCode)] = code_.get();
}

MainDialog::~MainDialog() = default;

void MainDialog::Initialize() {
  function_->SetMainWindow(this);
  tab_.SetOwner(this);
  for (const PageRow& row : kPageTable) {
    tab_.AddPage(row.title, pages_[static_cast<std::size_t>(row.id)], row.checkId);
  }
  tab_.CreatePages();
  // Set before the lists are selected below: OnCrystalSelected and OnDeviceSelected would
  // otherwise build every page. From here on BuildPage itself creates a page and gives it to its
  // tab.
  pagesCreated_ = true;
  tab_.ShowPage(TitleOf(PageId::kFunction));
  tab_.ShowPage(TitleOf(PageId::kCode));
  tab_.SelectTab(0);
  function_->SetPinPage(pin_.get());
  if (SelectString(kCrystalList, "8.0000") >= 0) OnCrystalSelected();
  Select(kSaveLoadList, 0);
  if (SelectString(kDeviceList, Atmega32().name) >= 0) OnDeviceSelected();
  Select(kCompilerList, 0);
}

// Gives an empty path before Initialize unless a directory was set. Later the default is looked up
// on demand and kept, hence the mutable member.
const std::filesystem::path& MainDialog::ConfigDirectory() const {
  if (configDirectory_.empty() && pagesCreated_) configDirectory_ = DefaultConfigDirectory();
  return configDirectory_;
}

UndoHistory& MainDialog::StartUndoHistory() {
  if (!undo_) undo_ = std::make_unique<UndoHistory>(*this);
  return *undo_;
}

Page& MainDialog::page(PageId id) {
  Page* built = pages_[static_cast<std::size_t>(id)];
  return built != nullptr ? *built : BuildPage(id);
}

void MainDialog::BuildAllPages() {
  for (const PageRow& row : kPageTable) page(row.id);
}

void MainDialog::SetPageLabelsRead(bool read) {
  pageLabelsRead_ = read;
  for (Page* p : pages_) {
    if (p != nullptr) p->SetLabelsRead(read);
  }
}

Page& MainDialog::BuildPage(PageId id) {
  const PageRow& row = RowOf(id);
  std::size_t at = static_cast<std::size_t>(id);
  owned_[at] = row.page.make(prompter());
  Page& built = *owned_[at];
  built.SetLabelsRead(pageLabelsRead_);
  pages_[at] = &built;
  // The replay comes after Create and before SetPage, so the tab gets a page that is already up to
  // date. Before the pages are created there is nothing to catch up on, and Initialize registers
  // the page instead.
  if (pagesCreated_) {
    built.Create();
    missed_.Replay(id, built);
    tab_.SetPage(row.title, &built);
  }
  return built;
}

Bytes MainDialog::SavedRecord(PageId id) {
  if (pagesCreated_ && !IsPageBuilt(id)) {
    if (std::optional<Bytes> record = missed_.SavedRecord(id)) {
      // A save commits typing and so can change a page; it is therefore recorded among the changes
      // an unbuilt page has missed.
      missed_.AddSave(id);
      KeepHistoryShort();
      return *record;
    }
  }
  Page& built = page(id);
  built.CommitTyping();
  return built.SettingsRecord();
}

// Past the limit the history would cost more to keep than the pages to build.
void MainDialog::KeepHistoryShort() {
  bool allBuilt = true;
  for (const PageRow& row : kPageTable) allBuilt = allBuilt && IsPageBuilt(row.id);
  // With every page built nobody will need the history, so it is dropped whatever its size;
  // otherwise it is kept until it reaches the limit.
  if (!allBuilt && missed_.size() < PageHistory::kLimit) return;
  // Build first, clear second: BuildPage replays missed_ into each new page, and an emptied
  // history would leave those pages without the changes they missed.
  BuildAllPages();
  missed_.clear();
}

double MainDialog::CrystalMhz() const {
  return ParseLeadingDouble(SelectedText(kCrystalList));
}

void MainDialog::OnCrystalSelected() {
  // Before the pages are created a change reaches every page as it is.
  if (!pagesCreated_) BuildAllPages();
  double mhz = CrystalMhz();
  // In table order: no page hears of another, so the order is no page's concern.
  for (const PageRow& row : kPageTable) {
    if (IsPageBuilt(row.id)) page(row.id).OnCrystalChanged(mhz);
  }
  // Pages not built yet learn of the crystal through this entry. When none is left unbuilt,
  // KeepHistoryShort removes it again at once.
  missed_.AddCrystal(mhz);
  KeepHistoryShort();
}

void MainDialog::OnDeviceSelected() {
  if (!pagesCreated_) BuildAllPages();
  // Set before the pages are told, so CurrentDevice() already gives the new device while they
  // react.
  currentDevice_ = &DeviceOf(SelectedText(kDeviceList));
  for (const PageRow& row : kPageTable) {
    if (IsPageBuilt(row.id)) page(row.id).OnDeviceChanged(*currentDevice_);
  }
  missed_.AddDevice(*currentDevice_);
  KeepHistoryShort();
}

// Looking a page up also builds it if it was not built yet; only an unknown title gives nullptr.
Page* MainDialog::PageByTitle(const std::string& title) {
  const PageRow* row = FindRowByTitle(title);
  return row == nullptr ? nullptr : &page(row->id);
}

// The pieces are gone once the file is whole, before it is translated.
std::string MainDialog::AssembleSource(const MakeSettings& make) {
  SourceAssembler assembler(*currentDevice_);
  for (PageId id : GenerationOrder()) {
    // InUse does not check its index, so every page in GenerationOrder must have a real field of
    // the record, not kNoMakeField.
    if (!make.InUse(static_cast<std::size_t>(RowOf(id).makeField))) continue;
    Page& p = page(id);
    // The watchdog page decides on its call line before its fragment is made.
    bool callLine = p.WantsCallLine();
    CodeFragment fragment = p.GenerateCode(*currentDevice_);
    for (const std::string& declaration : fragment.declarations) {
      assembler.AppendPrototype(declaration);
    }
    assembler.AppendFragment(fragment.text);
    // A page gets a call line only if it wants one and its fragment names a function: the name
    // "x_init" would give " x_init();\r\n".
    if (callLine && !fragment.initFunction.empty()) {
      assembler.AppendCallLine(" " + fragment.initFunction + "();\r\n");
    }
  }
  return assembler.Finish();
}

void MainDialog::GenerateSource() {
  MakeSettings make = function_->GetSettings();
  // Without the port page no source is made. Even after a yes the method ends here, so the user
  // can set the ports before asking for the code again.
  if (!make.InUse(MakeSettings::kPort)) {
    AskForPorts();
    return;
  }
  std::string text = AssembleSource(make);
  // The markers go in before the translation, so the translators work on the marked text. The ISR
  // dialect, when asked for, takes precedence over the compiler list.
  if (sourceOptions_.userCodeMarkers) text = AddUserCodeMarkers(text);
  if (sourceOptions_.isrDialect) {
    text = TranslateToIsr(text, *currentDevice_);
  } else if (Selection(kCompilerList) == 0) {
    text = TranslateToGcc(text, *currentDevice_);
  }
  code_->SetCodeText(std::move(text));
  // The code tab is kept last, so its index is the count less one.
  tab_.SelectTab(tab_.GetTabCount() - 1);
}

void MainDialog::AskForPorts() {
  if (!prompter().AskYesNo(Tr(kPortQuestion), Tr(kPortQuestionCaption))) return;
  // SetPortBox only ticks the box; the tab a click would have opened is opened by the ShowPageTab
  // call below.
  function_->SetPortBox();
  tab_.SelectTab(0);
  ShowPageTab(PageId::kPort);
}

void MainDialog::ShowPageTab(PageId id) {
  const std::string title = TitleOf(id);
  // A page with a tab is built, so the page a tab displays is always there.
  page(id);
  // During a load the tabs are changed one after another, so the moves of the code tab, the
  // selection and the clearing of the text are left out.
  if (loading_) {
    tab_.ShowPage(title);
    return;
  }
  tab_.HidePage(TitleOf(PageId::kCode));
  int shownAt = tab_.ShowPage(title);
  tab_.ShowPage(TitleOf(PageId::kCode));
  // When ShowPage gives 0, the page's tab is taken to be the one just before the code tab: with
  // three tabs, index 3 - 2 = 1.
  tab_.SelectTab(shownAt != 0 ? shownAt : tab_.GetTabCount() - 2);
  code_->SetCodeText("");
}

void MainDialog::HidePageTab(PageId id) {
  const std::string title = TitleOf(id);
  if (loading_) {
    tab_.HidePage(title);
    return;
  }
  tab_.HidePage(TitleOf(PageId::kCode));
  tab_.HidePage(title);
  tab_.ShowPage(TitleOf(PageId::kCode));
  tab_.SelectTab(0);
  code_->SetCodeText("");
}

bool MainDialog::SelectPageTab(PageId id) {
  const std::string title = TitleOf(id);
  for (const PageTab::Entry& e : tab_.Entries()) {
    if (e.title == title && e.shown) {
      // The tab is known to be shown, so ShowPage is called here for its index.
      tab_.SelectTab(tab_.ShowPage(title));
      return true;
    }
  }
  return false;
}

void MainDialog::ShowPinout() {
  pin_->UserShowPinout(true);
  // A tab already open is only selected, which leaves the generated source in place; opening a new
  // one through ShowPageTab clears it.
  if (!SelectPageTab(PageId::kPin)) ShowPageTab(PageId::kPin);
}

void MainDialog::OnTabClosed(int checkId) {
  if (loading_) return;
  tab_.HidePage(TitleOf(PageId::kCode));
  // An id of 0 means the closed page has no box; its tab was opened by the radio buttons, so those
  // are cleared instead.
  if (checkId != 0) {
    function_->ClearCheck(checkId);
  } else {
    function_->ClearPinChoice();
  }
  tab_.ShowPage(TitleOf(PageId::kCode));
  code_->SetCodeText("");
}

// The dialog is made at its first use, which also puts off asking for the configuration directory
// until then.
PathDialogModel& MainDialog::FileDialog(std::unique_ptr<PathDialogModel>& dialog,
                                        PathDialogModel::Variant variant) {
  if (!dialog) {
    dialog = std::make_unique<PathDialogModel>(prompter(), variant,
                                               ConfigDirectory() / RecentFileList::kFileName);
  }
  return *dialog;
}

void MainDialog::OnSaveLoadSelected() {
  int item = Selection(kSaveLoadList);
  if (fileDialogHost_ != nullptr && (item == 1 || item == 2)) {
    bool save = item == 1;
    PathDialogModel& dialog = save ? FileDialog(saveDialog_, PathDialogModel::Variant::kSave)
                                   : FileDialog(loadDialog_, PathDialogModel::Variant::kOpen);
    FileDialogHost::Outcome outcome = fileDialogHost_->RunFileDialog(dialog);
    // Saving ends with Finish but loading with Choose, because LoadChosenFile stores the recent
    // list itself once the file has proved to hold settings.
    if (save && dialog.Finish(outcome.result, outcome.fullPath) == PathDialogModel::kOk) {
      SaveChosenFile(dialog.ChosenPath());
    } else if (!save && dialog.Choose(outcome.result, outcome.fullPath) == PathDialogModel::kOk) {
      LoadChosenFile(dialog);
    }
  }
  // Whatever the outcome, the list goes back to its prompt, so it does not stay on a finished
  // command.
  Select(kSaveLoadList, 0);
}

// The user asked for this file: a failure is told, never passed over as a success.
void MainDialog::SaveChosenFile(const std::string& path) {
  std::string error;
  if (!SaveSettings(*this, path, &error)) {
    prompter().ShowMessage(Format(Tr("设置没有保存到\r%s\r%s"), path.c_str(), error.c_str()),
                           Tr(kSaveCaption));
    return;
  }
  settingsPath_ = path;
}

void MainDialog::OpenSettingsFile(const std::string& path) {
  PathDialogModel& dialog = FileDialog(loadDialog_, PathDialogModel::Variant::kOpen);
  dialog.ChooseFile(path);
  LoadChosenFile(dialog);
}

// Only a file that held settings names the configuration and joins the recent list.
void MainDialog::LoadChosenFile(PathDialogModel& dialog) {
  const std::string path = dialog.ChosenPath();
  // Has to exist before the load starts and lasts to the end of the method. The pointer is null as
  // long as no undo history was started.
  UndoHistory::LoadStep step(undo_.get());
  LoadReport report = LoadSettingsFromDialog(*this, path);
  if (report.fileRead && report.notSettings == LoadReport::NotSettings::kNo) {
    settingsPath_ = path;
    dialog.SaveRecentList();
  }
  // A partial load passes both tests: its path is kept and listed, and the user is still told what
  // was left out.
  if (!report.Complete()) {
    prompter().ShowMessage(LoadProblemText(report, path, *this), Tr(kLoadCaption));
  }
}

void MainDialog::Close() {
  tab_.SetVisible(false);
  visible_ = false;
  // Runs before running_ turns false, so the configuration has been written, or the attempt made,
  // by the time the modal run ends.
  SaveLastConfiguration(*this);
  running_ = false;
}

}  // namespace megainit
