// The tab control of the main window: the strip of tabs the model shows and, below it,
// the page the model displays. All registered pages live in the page area, so the area
// is as large as the largest page needs.
#pragma once

#include <QHash>
#include <QStackedWidget>
#include <QWidget>

#include "app/PageTab.h"

class QScrollArea;

namespace megainit::gui {

class PageTabBar;

class PageTabView : public QWidget {
  Q_OBJECT

 public:
  explicit PageTabView(PageTab& model, QWidget* parent = nullptr);

  // The widget that draws a page; added once for every registered page.
  void AddPageView(Page* page, QWidget* view);
  QWidget* ViewOf(const Page* page) const { return views_.value(page, nullptr); }
  // The page area: a page's widget lies in it exactly while the page is displayed.
  QWidget* PageArea() const;
  // What shows of it: scrolls when the window is smaller than the page area.
  QScrollArea* PageViewport() const { return scroll_; }

  // Makes the page area at least as large as every page needs (with its contents as
  // they are now).
  void FitLargestPage();

  // The strip and the page shown, from the model.
  void Refresh();

  PageTabBar* bar() const { return bar_; }
  // Selects the tab step places after (before, when negative) the current one, as a
  // click on it does.
  void StepTab(int step);
  QWidget* DisplayedView() const;

 signals:
  // A mouse action on the strip changed the model.
  void UserActed();

 private:
  PageTab& model_;
  PageTabBar* bar_;
  QWidget* pane_;
  QScrollArea* scroll_;
  QStackedWidget* stack_;
  QWidget* empty_;
  QHash<const Page*, QWidget*> views_;
  QStringList shownTitles_;
};

}  // namespace megainit::gui
