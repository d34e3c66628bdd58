#include "gui/PageTabView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QVBoxLayout>

#include "app/AppEnglish.h"
#include "gui/ModelText.h"
#include "gui/PageTabBar.h"

namespace megainit::gui {
namespace {

// The framed area below the tabs, drawn as the style draws a tab widget's pane.
class PagePane : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
  }
};

// The page area inside the frame: as large as the largest page asks for, scrolling
// when the window gives it less.
class PageScroll : public QScrollArea {
 public:
  explicit PageScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
  }

  QSize sizeHint() const override {
    // QScrollArea caps its hint at a few dozen lines; the window is sized from this.
    return widget() == nullptr ? QScrollArea::sizeHint() : widget()->minimumSize();
  }
  QSize minimumSizeHint() const override { return {0, 0}; }
};

// Pages ignore Enter and Esc: a key a page's widget leaves unhandled stops at the page
// area instead of reaching the main window, where Esc closes.
class PageKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// What a page's widget asks for, at least.
QSize NeedOf(const QWidget& view) {
  QSize need = view.sizeHint().expandedTo(view.minimumSizeHint());
  if (view.hasHeightForWidth())
    need.setHeight(qMax(need.height(), view.heightForWidth(need.width())));
  return need;
}

}  // namespace

PageTabView::PageTabView(PageTab& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      bar_(new PageTabBar(this)),
      pane_(new PagePane(this)),
      scroll_(new PageScroll(pane_)),
      stack_(new QStackedWidget),
      empty_(new QWidget(stack_)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The strip keeps its width whatever tabs it holds (more scroll), so the window does
  // not change size as tabs come and go.
  bar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  column->addWidget(bar_);
  column->addWidget(pane_, 1);
  auto* inside = new QVBoxLayout(pane_);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
  inside->setContentsMargins(frame, frame, frame, frame);
  scroll_->setWidget(stack_);
  inside->addWidget(scroll_);
  stack_->addWidget(empty_);
  stack_->installEventFilter(new PageKeys(stack_));

  connect(bar_, &PageTabBar::TabClicked, this, [this](int tab) {
    model_.UserClickTab(tab);
    emit UserActed();
  });
  // The platform's keys for the next and previous tab switch pages as a click does
  // (wrapping round); the strip itself still takes no keys.
  const struct {
    QKeyCombination key;
    int step;
  } kSwitchKeys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                     {Qt::CTRL | Qt::Key_PageDown, 1},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                     {Qt::CTRL | Qt::Key_Backtab, -1},
                     {Qt::CTRL | Qt::Key_PageUp, -1}};
  for (const auto& k : kSwitchKeys) {
    auto* shortcut = new QShortcut(QKeySequence(k.key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, step = k.step] { StepTab(step); });
  }
  connect(bar_, &PageTabBar::TabDoubleClicked, this, [this](int tab) {
    model_.UserDoubleClickTab(tab);
    emit UserActed();
  });
}

void PageTabView::StepTab(int step) {
  const int count = static_cast<int>(model_.TabTitles().size());
  if (count == 0) return;
  model_.UserClickTab(((model_.CurrentTab() + step) % count + count) % count);
  emit UserActed();
}

void PageTabView::AddPage(Page* page, PageBuilder build) {
  builders_.insert(page, std::move(build));
  pages_ << page;
}

QWidget* PageTabView::ViewOf(const Page* page) {
  if (QWidget* built = views_.value(page, nullptr)) return built;
  auto builder = builders_.find(page);
  if (builder == builders_.end()) return nullptr;
  QWidget* view = builder.value()(stack_);
  stack_->addWidget(view);
  views_.insert(page, view);
  if (fitted_) {
    const QSize need = NeedOf(*view);
    if (need.width() > stack_->minimumWidth() || need.height() > stack_->minimumHeight()) {
      FitPageArea(need);
      emit PageAreaGrew(stack_->minimumSize());
    }
  }
  return view;
}

QWidget* PageTabView::PageArea() const {
  return stack_;
}

QWidget* PageTabView::DisplayedView() const {
  QWidget* current = stack_->currentWidget();
  return current == empty_ ? nullptr : current;
}

void PageTabView::FitLargestPage() {
  QSize least = stack_->minimumSize();
  for (const Page* page : pages_) least = least.expandedTo(NeedOf(*ViewOf(page)));
  FitPageArea(least);
}

void PageTabView::FitPageArea(const QSize& least) {
  fitted_ = true;
  stack_->setMinimumSize(stack_->minimumSize().expandedTo(least));
  // The hints up to the window follow the page area's minimum now, not at the next
  // layout pass.
  for (QWidget* w : {static_cast<QWidget*>(scroll_), pane_, static_cast<QWidget*>(this)})
    w->updateGeometry();
}

void PageTabView::Refresh() {
  QStringList titles;
  for (const std::string& title : model_.TabTitles()) titles << ToQt(TitleText(title.c_str()));
  const QSignalBlocker blocker(bar_);
  if (titles != shownTitles_) {
    while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
    for (const QString& title : titles) bar_->addTab(title);
    shownTitles_ = titles;
  }
  const int current = model_.CurrentTab();
  if (current >= 0 && bar_->currentIndex() != current) bar_->setCurrentIndex(current);
  QWidget* view = model_.DisplayedPage() == nullptr ? nullptr : ViewOf(model_.DisplayedPage());
  if (view == nullptr) view = empty_;
  if (stack_->currentWidget() != view) stack_->setCurrentWidget(view);
  setVisible(model_.IsVisible());
}

}  // namespace megainit::gui
