#include "gui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/CheckDisplay.h"
#include "gui/CodeEdit.h"
#include "gui/ControlBinder.h"
#include "gui/DialogUnits.h"
#include "gui/FindingsPanel.h"
#include "gui/GuiEnglish.h"
#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "gui/ModelText.h"
#include "gui/PageAreaMemory.h"
#include "gui/PageLayouts.h"
#include "gui/PageTabView.h"
#include "gui/PageView.h"
#include "gui/PinPageView.h"
#include "gui/PinPictureView.h"
#include "gui/PinoutView.h"
#include "gui/UndoKeys.h"
#include "settings/LanguageChoice.h"

namespace megainit::gui {
namespace {

constexpr const char* kTitle = "megainit";

// The window in dialog units: 389 x 290, the tab control 389 x 221 at (0, 1).
constexpr int kWindowWidth = 389;
constexpr int kTabTop = 1;
constexpr int kTabHeight = 221;
// The pin-diagram and the code view pages.
constexpr int kPinPageWidth = 329;
constexpr int kPinPageHeight = 190;
constexpr int kCodePageWidth = 333;
constexpr int kCodePageHeight = 191;

}  // namespace

MainWindow::MainWindow(const std::filesystem::path& configDirectory)
    : model_(std::make_unique<MainDialog>(prompter_)) {
  setWindowTitle(QString::fromUtf8(kTitle));
  prompter_.SetOwner(this);
  fileDialogs_.SetOwner(this);
  model_->SetFileDialogHost(&fileDialogs_);
  if (!configDirectory.empty()) model_->SetConfigDirectory(configDirectory);
  model_->Initialize();

  const DialogUnits du(font());
  tabs_ = new PageTabView(model_->tab(), this);
  tabs_->setObjectName(ObjectNameOf(1000));
  // What the dialog-unit layout gives the pages, the least the page area asks for; on a
  // smaller screen it scrolls.
  tabs_->PageArea()->setMinimumSize(du.Size(kWindowWidth - 4, kTabHeight - 16));
  connect(tabs_, &PageTabView::UserActed, this, &MainWindow::RefreshAll);
  BuildPages();
  BuildCheckDisplay();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, du.Y(kTabTop), 0, 0);
  column->setSpacing(0);
  column->addWidget(tabs_, 1);
  column->addWidget(findings_);
  column->addWidget(BuildBottomStrip());

  new UndoKeys(*this, model_->StartUndoHistory(), [this] { RefreshAll(); });
  RefreshAll();
  // The page area takes the size of the largest page, whichever is shown: measured from
  // every page once, then kept, so that a later start builds only the page it shows.
  const PageAreaMemory memory(model_->ConfigDirectory(), *this);
  if (const QSize kept = memory.Recall(); kept.isValid()) {
    tabs_->FitPageArea(kept);
  } else {
    tabs_->FitLargestPage();
    memory.Keep(tabs_->PageArea()->minimumSize());
  }
  connect(tabs_, &PageTabView::PageAreaGrew, this,
          [memory](const QSize& least) { memory.Keep(least); });
  FitInto(screen()->availableGeometry());
}

void MainWindow::FitInto(const QRect& available) {
  // The frame the window system adds: known once shown, else the style's guess.
  QSize frame = frameGeometry().size() - geometry().size();
  if (frame.isNull() || !isVisible()) {
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
    frame = QSize(border, border + style()->pixelMetric(QStyle::PM_TitleBarHeight));
  }
  const QSize room = available.size() - frame;
  layout()->activate();
  // Never below what the strip and the tab row need: those do not scroll.
  const QSize hint = layout()->sizeHint();
  QSize size = hint.boundedTo(room);
  // Shorter than the pages need, the page area scrolls up and down: its scroll bar takes
  // room beside the pages, not from them (else they would scroll sideways too).
  if (size.height() < hint.height()) {
    const int bar = tabs_->PageViewport()->verticalScrollBar()->sizeHint().width();
    size.setWidth(qMin(hint.width() + bar, room.width()));
  }
  size = size.expandedTo(layout()->minimumSize());
  setFixedSize(size);
  if (!available.contains(frameGeometry())) move(available.topLeft());
}

MainWindow::~MainWindow() {
  // The widgets outlive the models (Qt deletes them after these members): cut them off
  // from the models first, so nothing a dying widget signals reaches a model.
  const QList<ControlBinder*> binders = findChildren<ControlBinder*>();
  qDeleteAll(binders);
  delete findChild<UndoKeys*>();
}

void MainWindow::BuildPages() {
  for (const PageRow& r : kPageTable) {
    Page& page = model_->page(r.id);
    tabs_->AddPage(
        &page, [this, &r, &page](QWidget* pageArea) { return BuildPageView(r, page, *pageArea); });
  }
}

QWidget* MainWindow::BuildPageView(const PageRow& r, Page& page, QWidget& pageArea) {
  if (r.id == PageId::kCode) {
    auto* view = new QWidget(&pageArea);
    auto* fill = new QVBoxLayout(view);
    fill->setContentsMargins(0, 0, 0, 0);
    codeEdit_ = new CodeEdit([this] { return model_->code().CodeText(); }, view);
    codeEdit_->setObjectName(ObjectNameOf(CodePage::kCodeEdit));
    codeEdit_->setFont(CodeFont());
    codeEdit_->setTabStopDistance(codeEdit_->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 8);
    const DialogUnits codeUnits(codeEdit_->font());
    codeEdit_->setMinimumSize(codeUnits.Size(kCodePageWidth, kCodePageHeight));
    fill->addWidget(codeEdit_);
    codeBinder_ = new ControlBinder(page, *view, r.title, [this] { RefreshAll(); });
    codeBinder_->Refresh();
    return view;
  }
  if (r.id == PageId::kPin) {
    pinPage_ = new PinPageView(
        model_->pin(), [this] { RefreshAll(); }, &pageArea);
    pinPage_->setMinimumSize(DialogUnits(font()).Size(kPinPageWidth, kPinPageHeight));
    pinPage_->Refresh();
    check_->ShowPinout(pinPage_->pinout());
    return pinPage_;
  }
  auto* view = new PageView(
      page, r.title, [id = r.id](QWidget& w) { SetUpPageLayout(id, w); }, [this] { RefreshAll(); });
  pageViews_[r.id] = view;
  view->Refresh();
  return view;
}

void MainWindow::BuildCheckDisplay() {
  findings_ =
      new FindingsPanel([this](const Finding& f) { check_->GoTo(f, [this] { RefreshAll(); }); },
                        [this] {
                          model_->ShowPinout();
                          RefreshAll();
                        },
                        this);
  // Only the views built so far: a page's marks come with its view.
  check_ = std::make_unique<CheckDisplay>(
      *model_, *findings_, [this] { return pinPage_ == nullptr ? nullptr : &pinPage_->pinout(); },
      [this](PageId page, int control) -> QWidget* {
        auto it = pageViews_.find(page);
        return it == pageViews_.end() ? nullptr : it->second->binder().WidgetOf(control);
      });
}

QWidget* MainWindow::BuildBottomStrip() {
  const DialogUnits du(font());
  auto* strip = new QWidget(this);
  auto* grid = new QGridLayout(strip);
  // Dialog-unit positions: labels from x 3, lists at x 62 (106 wide), "MHz" at 171,
  // the buttons at 200 and 307 (79 x 53); list rows every 15 units from y 227.
  grid->setContentsMargins(du.X(3), du.Y(227 - kTabTop - kTabHeight), du.X(3), du.Y(3));
  grid->setHorizontalSpacing(du.X(3));
  grid->setVerticalSpacing(0);
  grid->setColumnMinimumWidth(0, du.X(62 - 3 - 3));
  grid->setColumnMinimumWidth(1, du.X(106));
  grid->setColumnMinimumWidth(2, du.X(13));
  grid->setColumnMinimumWidth(3, du.X(200 - 184 - 6));
  grid->setColumnMinimumWidth(5, du.X(307 - 279 - 6));
  grid->setColumnStretch(3, 1);
  grid->setColumnStretch(5, 1);

  struct Row {
    TextKey<kGuiEnglish> label;
    int list;
  };
  constexpr Row kRows[] = {{"编译器", MainDialog::kCompilerList},
                           {"设备型号", MainDialog::kDeviceList},
                           {"振荡频率", MainDialog::kCrystalList},
                           {"保存/加载设置", MainDialog::kSaveLoadList}};
  int row = 0;
  for (const Row& r : kRows) {
    auto* label = new QLabel(QString::fromUtf8(GuiTr(r.label)), strip);
    label->setAlignment(Qt::AlignCenter);
    auto* list = new QComboBox(strip);
    list->setObjectName(ObjectNameOf(r.list));
    // Sized to their items once, at the first show (the items never change). A list that
    // follows its items resizes itself on a timer of its own, past the grid, and could be
    // left narrower than its column.
    grid->setRowMinimumHeight(row, du.Y(15));
    grid->addWidget(label, row, 0);
    grid->addWidget(list, row, 1);
    if (r.list == MainDialog::kCrystalList)
      grid->addWidget(new QLabel(QStringLiteral("MHz")), row, 2);
    ++row;
  }

  generateButton_ = new HoverButton(QString::fromUtf8(GuiTr("浏览代码")), strip);
  generateButton_->setObjectName(ObjectNameOf(kGenerateButton));
  closeButton_ = new HoverButton(QString::fromUtf8(GuiTr("关闭")), strip);
  closeButton_->setObjectName(ObjectNameOf(kCloseButton));
  for (HoverButton* b : {generateButton_, closeButton_}) {
    b->setMinimumSize(du.Size(79, 53));
    // Enter presses the button that has the focus, as in a dialog.
    b->setAutoDefault(true);
  }
  grid->addWidget(generateButton_, 0, 4, 4, 1, Qt::AlignVCenter);
  grid->addWidget(closeButton_, 0, 6, 4, 1, Qt::AlignVCenter);

  connect(generateButton_, &QPushButton::clicked, this, [this] {
    model_->GenerateSource();
    RefreshAll();
  });
  connect(closeButton_, &QPushButton::clicked, this, &MainWindow::RunCloseSequence);

  mainBinder_ = new ControlBinder(*model_, *strip, "main window", [this] { RefreshAll(); });
  AddLanguageMenu(*strip);
  return strip;
}

void MainWindow::AddLanguageMenu(QWidget& strip) {
  strip.setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* group = new QActionGroup(&strip);
  // Each language by its own name, so a user who reads only one finds it.
  for (Language language : {Language::kChinese, Language::kEnglish}) {
    auto* action = new QAction(
        language == Language::kEnglish ? QStringLiteral("English") : QStringLiteral("中文"), group);
    action->setObjectName(QStringLiteral("language-") +
                          QString::fromUtf8(LanguageCode(language).data()));
    action->setCheckable(true);
    action->setChecked(language == CurrentLanguage());
    action->setToolTip(QString::fromUtf8(GuiTr("界面语言")));
    strip.addAction(action);
    connect(action, &QAction::triggered, this, [this, language] {
      QString text = QString::fromUtf8(GuiTr("界面语言将在下次启动时改为所选语言。"));
      if (!LanguageChoice(model_->ConfigDirectory()).Save(language)) {
        text = QString::fromUtf8(GuiTr("界面语言未能保存:")) +
               QString::fromStdString(
                   (model_->ConfigDirectory() / LanguageChoice::kFileName).string());
      }
      QMessageBox::information(this, QString::fromUtf8(GuiTr("界面语言")), text);
    });
  }
}

PageView* MainWindow::ViewOf(PageId page) const {
  tabs_->ViewOf(&model_->page(page));
  auto it = pageViews_.find(page);
  return it == pageViews_.end() ? nullptr : it->second;
}

CodeEdit& MainWindow::codeEdit() const {
  tabs_->ViewOf(&model_->page(PageId::kCode));
  return *codeEdit_;
}

PinPageView& MainWindow::pinPage() const {
  tabs_->ViewOf(&model_->page(PageId::kPin));
  return *pinPage_;
}

PinPictureView& MainWindow::pinView() const {
  return pinPage().picture();
}

PinoutView& MainWindow::pinoutView() const {
  return pinPage().pinout();
}

QWidget* MainWindow::MainControl(int id) const {
  return mainBinder_->WidgetOf(id);
}

void MainWindow::OpenSettingsFile(const std::string& path) {
  model_->OpenSettingsFile(path);
  RefreshAll();
}

void MainWindow::RefreshAll() {
  mainBinder_->Refresh();
  for (auto& [id, view] : pageViews_) view->Refresh();
  if (codeBinder_ != nullptr) codeBinder_->Refresh();
  if (pinPage_ != nullptr) pinPage_->Refresh();
  tabs_->Refresh();
  // After the tabs: a page view built for the page shown gets its marks at once.
  check_->Refresh();
  UpdateTitle();
}

void MainWindow::UpdateTitle() {
  // The settings file the configuration was last saved to or loaded from.
  const std::string& path = model_->SettingsPath();
  QString title = QString::fromUtf8(kTitle);
  if (!path.empty()) title += QStringLiteral(" - ") + ToQt(path);
  if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Keys from inside a page stop at the page area (PageTabView); these come from the
  // main window's own controls.
  switch (event->key()) {
    case Qt::Key_Escape:
      // The cancel command.
      RunCloseSequence();
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Nothing: Enter must not end the program behind the user's back (a focused
      // button takes it before it gets here).
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  RunCloseSequence();
  event->accept();
}

void MainWindow::RunCloseSequence() {
  if (closed_) return;
  closed_ = true;
  tabs_->hide();
  hide();
  model_->Close();
  emit Closed();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  // After this paint has reached the screen.
  QTimer::singleShot(0, this, &MainWindow::FirstShown);
}

}  // namespace megainit::gui
