// The tab control of the main window: the registry of every page, which of them
// have a tab, and which page is displayed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/PageTable.h"
#include "core/Page.h"

namespace megainit {

// Receives what the tab control tells the main window (PageMsg with wParam 2).
class PageMsgSink {
 public:
  virtual ~PageMsgSink() = default;
  // wParam 0 (hide) and 1 (show and select) carry the page.
  virtual void OnPageMsg(int wParam, PageId page) = 0;
  // wParam 2: a tab was closed by a double-click; checkId of its function-select box or 0.
  virtual void OnTabClosed(int checkId) = 0;
};

class PageTab {
 public:
  static constexpr int kMaxPages = 30;

  struct Entry {
    std::string title;
    Page* page = nullptr;
    int templateId = 0;
    int checkId = 0;
    bool shown = false;
  };

  void SetSink(PageMsgSink* sink) { sink_ = sink; }
  // Runs just before a double-click closes a tab (the undo history begins a step there).
  void BeforeUserClose(std::function<void()> hook) { beforeUserClose_ = std::move(hook); }

  bool AddPage(std::string title, Page* page, int templateId, int checkId);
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
  PageMsgSink* sink_ = nullptr;
  std::function<void()> beforeUserClose_;
};

}  // namespace megainit
