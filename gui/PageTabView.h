// The tab control of the main window: the strip of tabs the model shows and, below it,
// the page the model displays. A page's widget is built when the page is first
// displayed (or asked for) and then lives in the page area, which is as large as the
// largest page needs.
#pragma once

#include <QHash>
#include <QStackedWidget>
#include <QWidget>
#include <functional>

#include "app/PageTab.h"

class QScrollArea;

namespace megainit::gui {

class PageTabBar;

class PageTabView : public QWidget {
  Q_OBJECT

 public:
  explicit PageTabView(PageTab& model, QWidget* parent = nullptr);

  // How to build the widget that draws a page, as a child of the page area (it is
  // drawn at its place from the start); added once for every registered page.
  using PageBuilder = std::function<QWidget*(QWidget* pageArea)>;
  void AddPage(Page* page, PageBuilder build);
  // The page's widget, built now if it was not yet.
  QWidget* ViewOf(const Page* page);
  // The page's widget if it has been built, else nullptr.
  QWidget* BuiltViewOf(const Page* page) const { return views_.value(page, nullptr); }
  // The page area: a page's widget lies in it exactly while the page is displayed.
  QWidget* PageArea() const;
  // What shows of it: scrolls when the window is smaller than the page area.
  QScrollArea* PageViewport() const { return scroll_; }

  // Builds every page and makes the page area at least as large as each needs (with
  // its contents as they are now).
  void FitLargestPage();
  // Makes the page area at least least, without building a page (a size FitLargestPage
  // gave before). A page built later that needs more scrolls in the area.
  void FitPageArea(const QSize& least);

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
  // A page built after the area's size was fixed needed more room: the area's new
  // least size (it scrolls in the window, whose size stays).
  void PageAreaGrew(const QSize& least);

 private:
  PageTab& model_;
  PageTabBar* bar_;
  QWidget* pane_;
  QScrollArea* scroll_;
  QStackedWidget* stack_;
  QWidget* empty_;
  QList<const Page*> pages_;  // in the order added
  QHash<const Page*, PageBuilder> builders_;
  QHash<const Page*, QWidget*> views_;
  bool fitted_ = false;
  QStringList shownTitles_;
};

}  // namespace megainit::gui
