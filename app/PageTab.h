// The tab control of the main window: the registry of every page, which of them
// have a tab, and which page is displayed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/PageTable.h"
#include "core/Page.h"

namespace megainit {

// The main window as the function-select page and the tab control ask things of it.
class PageTabOwner {
 public:
  virtual ~PageTabOwner() = default;
  // The page gets its tab (before the code view's) and is selected.
  virtual void ShowPageTab(PageId page) = 0;
  // The page's tab goes and the first tab is selected.
  virtual void HidePageTab(PageId page) = 0;
  // A tab was closed by a double-click; checkId of its function-select box or 0.
  virtual void OnTabClosed(int checkId) = 0;
};

class PageTab {
 public:
  static constexpr int kMaxPages = 30;

  struct Entry {
    std::string title;
    Page* page = nullptr;
    int checkId = 0;
    bool shown = false;
  };

  void SetOwner(PageTabOwner* owner) { owner_ = owner; }
  // Runs just before a double-click closes a tab (the undo history begins a step there).
  void BeforeUserClose(std::function<void()> hook) { beforeUserClose_ = std::move(hook); }

  bool AddPage(std::string title, Page* page, int checkId);
  void CreatePages();
  // The page of an entry added without one (built later, at the latest when its tab is
  // shown), already created.
  void SetPage(const std::string& title, Page* page);
  // Tab index of an already shown page; 0 after adding a tab or for an unknown title.
  int ShowPage(const std::string& title);
  void HidePage(const std::string& title);
  // Returns the previous current entry index, or -1 for an index out of range.
  int SelectTab(int tab);
  int GetTabCount() const { return tabCount_; }

  // Mouse on the tab strip.
  void UserClickTab(int tab);
  void UserDoubleClickTab(int tab);

  // What the strip shows.
  std::vector<std::string> TabTitles() const;
  int CurrentTab() const;  // tab index of the displayed page, -1 for none
  const Entry* CurrentEntry() const { return current_ < 0 ? nullptr : &entries_[current_]; }
  // The page whose window is shown (the others are hidden); nullptr for none.
  Page* DisplayedPage() const { return displayed_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

 private:
  int FindEntry(const std::string& title) const;
  int EntryOfTab(int tab) const;
  int TabOfEntry(int entry) const;
  void Display(int entry);

  std::vector<Entry> entries_;
  int tabCount_ = 0;
  int current_ = -1;
  Page* displayed_ = nullptr;
  bool visible_ = true;
  PageTabOwner* owner_ = nullptr;
  std::function<void()> beforeUserClose_;
};

}  // namespace megainit
