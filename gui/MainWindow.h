// The one window of the program: the tab control with every page, the compiler,
// device, crystal and save/load lists, and the buttons "浏览代码" and "关闭". The
// behaviour is MainDialog's; this draws it and hands it the user's actions.
#pragma once

#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "app/MainDialog.h"
#include "app/PageTable.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/PathDialogHost.h"

class QComboBox;

namespace megainit::gui {

class CheckDisplay;
class CodeEdit;
class ControlBinder;
class FindingsPanel;
class HoverButton;
class PageTabView;
class PageView;
class PinPageView;
class PinPictureView;
class PinoutView;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGenerateButton = 1019;
  static constexpr int kCloseButton = 2;  // the cancel command

  // configDirectory: where "last config.avr" and path.ini live; empty: the program's
  // usual place. Throws BindError when a page's layout lacks one of its controls.
  explicit MainWindow(const std::filesystem::path& configDirectory = {});
  ~MainWindow() override;

  // Fixes the window's size: what the largest page and the bottom strip need, but no
  // larger than available (a screen's free area, frame included); the page area
  // scrolls for the rest. Done once at start-up; tabs coming and going keep it.
  void FitInto(const QRect& available);

  // Redraws every widget from the models.
  void RefreshAll();
  // Loads a settings file as the load list does (the file named on the command line).
  void OpenSettingsFile(const std::string& path);

  MainDialog& model() { return *model_; }
  PageTabView& tabs() const { return *tabs_; }
  // A page's view, built now if it was not yet (a page is built when first shown).
  PageView* ViewOf(PageId page) const;
  CodeEdit& codeEdit() const;
  // The pin page's views, built now if they were not yet.
  PinPictureView& pinView() const;
  PinoutView& pinoutView() const;
  PinPageView& pinPage() const;
  FindingsPanel& findings() const { return *findings_; }
  CheckDisplay& check() const { return *check_; }
  HoverButton& generateButton() const { return *generateButton_; }
  HoverButton& closeButton() const { return *closeButton_; }
  PathDialogHost& fileDialogs() { return fileDialogs_; }
  // The widget of one of the main window's own lists.
  QWidget* MainControl(int id) const;

  // The close sequence ran: the window is hidden and the last configuration saved.
  bool IsClosed() const { return closed_; }

 signals:
  // The window has been painted for the first time.
  void FirstShown();
  // The close sequence has run; the program is to end.
  void Closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildPages();
  QWidget* BuildPageView(const PageRow& row, Page& page, QWidget& pageArea);
  QWidget* BuildBottomStrip();
  // The strip's context menu: the interface language, kept for the next start.
  void AddLanguageMenu(QWidget& strip);
  void BuildCheckDisplay();
  void RunCloseSequence();
  void UpdateTitle();

  MessageBoxPrompter prompter_;
  std::unique_ptr<MainDialog> model_;
  // Destroyed before the model its dialogs draw.
  PathDialogHost fileDialogs_;
  PageTabView* tabs_ = nullptr;
  ControlBinder* mainBinder_ = nullptr;
  std::map<PageId, PageView*> pageViews_;
  CodeEdit* codeEdit_ = nullptr;
  ControlBinder* codeBinder_ = nullptr;
  PinPageView* pinPage_ = nullptr;
  FindingsPanel* findings_ = nullptr;
  std::unique_ptr<CheckDisplay> check_;
  HoverButton* generateButton_ = nullptr;
  HoverButton* closeButton_ = nullptr;
  bool closed_ = false;
  bool painted_ = false;
};

}  // namespace megainit::gui
