#include "gui/PageTabView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QVBoxLayout>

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

}  // namespace

PageTabView::PageTabView(PageTab& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      bar_(new PageTabBar(this)),
      pane_(new PagePane(this)),
      stack_(new QStackedWidget(pane_)),
      empty_(new QWidget(stack_)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar_, 0, Qt::AlignLeft);
  column->addWidget(pane_, 1);
  auto* inside = new QVBoxLayout(pane_);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
  inside->setContentsMargins(frame, frame, frame, frame);
  inside->addWidget(stack_);
  stack_->addWidget(empty_);
  stack_->installEventFilter(new PageKeys(stack_));

  connect(bar_, &PageTabBar::TabClicked, this, [this](int tab) {
    model_.UserClickTab(tab);
    emit UserActed();
  });
  connect(bar_, &PageTabBar::TabDoubleClicked, this, [this](int tab) {
    model_.UserDoubleClickTab(tab);
    emit UserActed();
  });
}

void PageTabView::AddPageView(Page* page, QWidget* view) {
  stack_->addWidget(view);
  views_.insert(page, view);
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
  for (QWidget* view : views_) {
    QSize need = view->sizeHint().expandedTo(view->minimumSizeHint());
    if (view->hasHeightForWidth())
      need.setHeight(qMax(need.height(), view->heightForWidth(need.width())));
    least = least.expandedTo(need);
  }
  stack_->setMinimumSize(least);
}

void PageTabView::Refresh() {
  QStringList titles;
  for (const std::string& title : model_.TabTitles()) titles << ToQt(title);
  const QSignalBlocker blocker(bar_);
  if (titles != shownTitles_) {
    while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
    for (const QString& title : titles) bar_->addTab(title);
    shownTitles_ = titles;
  }
  const int current = model_.CurrentTab();
  if (current >= 0 && bar_->currentIndex() != current) bar_->setCurrentIndex(current);
  QWidget* view = views_.value(model_.DisplayedPage(), empty_);
  if (stack_->currentWidget() != view) stack_->setCurrentWidget(view);
  setVisible(model_.IsVisible());
}

}  // namespace megainit::gui
