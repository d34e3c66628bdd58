// The main window without widgets: the pages, the tab control, the device, compiler,
// crystal and save/load lists, source generation and the close sequence.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CodePage.h"
#include "app/FileDialogHost.h"
#include "app/FunctionPage.h"
#include "app/PageHistory.h"
#include "app/PageTab.h"
#include "app/PageTable.h"
#include "app/PinPage.h"
#include "app/UndoHistory.h"
#include "core/Device.h"
#include "core/Dialog.h"

namespace megainit {

// Output beyond the compiler list's two dialects, asked for on the command line; off,
// the generated text is exactly the window's.
struct SourceOptions {
  bool isrDialect = false;       // avr-libc 2.x ISR() heads instead of the list's dialect
  bool userCodeMarkers = false;  // marker lines around the places users write code
};

class MainDialog : public Dialog, public PageTabOwner {
 public:
  static constexpr int kCrystalList = 1001;
  static constexpr int kDeviceList = 1002;
  static constexpr int kCompilerList = 1003;
  static constexpr int kSaveLoadList = 1005;

  explicit MainDialog(Prompter& prompter);
  ~MainDialog() override;

  // The window's initialisation: pages registered and created, the start-up lists.
  void Initialize();

  // The button "浏览代码".
  void GenerateSource();
  void SetSourceOptions(SourceOptions options) { sourceOptions_ = options; }
  // The cancel command: hide, save the last configuration, then end the modal run.
  void Close();
  bool IsRunning() const { return running_; }
  bool IsVisible() const { return visible_; }

  void ShowPageTab(PageId page) override;
  void HidePageTab(PageId page) override;
  // Selects the tab of a page that has one (a finding's page); false for a page without.
  bool SelectPageTab(PageId page);
  // Shows the pin page with the live pinout, giving it a tab when it has none.
  void ShowPinout();
  void OnTabClosed(int checkId) override;

  // Where "last config.avr" and path.ini live (platform/ConfigDirectory.h); unless set,
  // found when first asked for once the window is started (a command that neither saves
  // nor loads through the lists never asks).
  void SetConfigDirectory(std::filesystem::path directory) {
    configDirectory_ = std::move(directory);
  }
  const std::filesystem::path& ConfigDirectory() const;

  // The file dialog behind the save/load list; none: the list only resets.
  void SetFileDialogHost(FileDialogHost* host) { fileDialogHost_ = host; }

  // Whether anything reads the pages' labels (Dialog::SetLabelsRead): every page's,
  // those built later too. The command that only writes the source reads none.
  void SetPageLabelsRead(bool read);

  void SetLoading(bool loading) { loading_ = loading; }
  bool IsLoading() const { return loading_; }

  // The settings file last saved or loaded through the save/load list (or opened at
  // start-up); empty before.
  const std::string& SettingsPath() const { return settingsPath_; }
  // Opens a settings file as the load list does (the program's command line names one):
  // a file loaded, even in part, becomes the title's and goes first in the recent list;
  // one that was not read or holds no settings changes neither, and the user is told.
  void OpenSettingsFile(const std::string& path);
  // The captions of what the save/load list tells when a file fails.
  static constexpr const char* kSaveCaption = "保存设置";
  static constexpr const char* kLoadCaption = "加载设置";

  const Device& CurrentDevice() const { return *currentDevice_; }
  // The crystal list's current item as MHz.
  double CrystalMhz() const;

  // A configuration page is built when it is first asked for (a command that uses two
  // pages builds two); it is then told every crystal and device change it missed, in
  // order, so it is exactly the page it would have been had it been built at start-up.
  Page& page(PageId id);
  void BuildAllPages();
  // What a save writes for the page: its record with its typing committed first. A page
  // not built yet stays so when a page built aside with the same history can tell.
  Bytes SavedRecord(PageId id);
  bool IsPageBuilt(PageId id) const { return pages_[static_cast<std::size_t>(id)] != nullptr; }
  // The page registered under a tab title, nullptr for none.
  Page* PageByTitle(const std::string& title);

  // Undo and redo from here on (every page is built now); the history lives as long as
  // the window. nullptr before it is started.
  UndoHistory& StartUndoHistory();
  UndoHistory* undoHistory() { return undo_.get(); }

  FunctionPage& function() { return *function_; }
  CodePage& code() { return *code_; }
  PinPage& pin() { return *pin_; }
  PageTab& tab() { return tab_; }

 private:
  void OnCrystalSelected();
  void OnDeviceSelected();
  void AskForPorts();
  std::string AssembleSource(const MakeSettings& make);
  void OnSaveLoadSelected();
  void SaveChosenFile(const std::string& path);
  void LoadChosenFile(PathDialogModel& dialog);
  Page& BuildPage(PageId id);
  void KeepHistoryShort();
  PathDialogModel& FileDialog(std::unique_ptr<PathDialogModel>& dialog,
                              PathDialogModel::Variant variant);

  std::unique_ptr<FunctionPage> function_;
  std::unique_ptr<PinPage> pin_;
  std::unique_ptr<CodePage> code_;
  std::array<std::unique_ptr<Page>, kPageCount> owned_;
  std::array<Page*, kPageCount> pages_{};
  PageHistory missed_;  // since the pages were created
  bool pagesCreated_ = false;
  PageTab tab_;
  const Device* currentDevice_ = &Atmega32();  // until the device list selects one
  std::string settingsPath_;
  mutable std::filesystem::path configDirectory_;
  FileDialogHost* fileDialogHost_ = nullptr;
  // Created on first use and kept, as the window keeps its two file dialogs.
  std::unique_ptr<PathDialogModel> saveDialog_;
  std::unique_ptr<PathDialogModel> loadDialog_;
  SourceOptions sourceOptions_;
  bool pageLabelsRead_ = true;
  bool loading_ = false;
  bool running_ = true;
  bool visible_ = true;
  // Last, so it goes first: it stops listening to the pages before they go.
  std::unique_ptr<UndoHistory> undo_;
  friend class UndoHistory;  // puts the device the pages were told back
};

}  // namespace megainit
