/*
 * Keeps the list of pages and works out which of them have a tab and which one is displayed. Tab
 * indexes are not stored: they are counted over the shown entries in list order, so showing a page
 * may reorder the list to put its tab last. current_ is an index into that list, displayed_ the
 * page it names, and tabCount_ the number of shown entries, so a change to one often needs a
 * change to the others.
 */
#include "app/PageTab.h"

#include <utility>

namespace megainit {

bool PageTab::AddPage(std::string title, Page* page, int checkId) {
  if (static_cast<int>(entries_.size()) >= kMaxPages) return false;
  entries_.push_back(Entry{std::move(title), page, checkId, false});
  return true;
}

void PageTab::CreatePages() {
  for (Entry& e : entries_) {
    e.shown = false;
    if (e.page != nullptr) e.page->Create();
  }
  tabCount_ = 0;
  current_ = -1;
  displayed_ = nullptr;
}

void PageTab::SetPage(const std::string& title, Page* page) {
  int at = FindEntry(title);
  if (at < 0) return;
  entries_[static_cast<std::size_t>(at)].page = page;
  // displayed_ is a copy of the pointer, so it has to be renewed when the current entry gets its
  // page.
  if (at == current_) displayed_ = page;
}

int PageTab::FindEntry(const std::string& title) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

int PageTab::EntryOfTab(int tab) const {
  int seen = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].shown) continue;
    // With entries 0, 2 and 3 shown, tab 1 passes entry 0 and gives entry 2.
    if (seen++ == tab) return static_cast<int>(i);
  }
  return -1;
}

int PageTab::TabOfEntry(int entry) const {
  int tab = 0;
  for (int i = 0; i < entry; ++i) tab += entries_[static_cast<std::size_t>(i)].shown ? 1 : 0;
  return tab;
}

void PageTab::Display(int entry) {
  current_ = entry;
  displayed_ = entries_[static_cast<std::size_t>(entry)].page;
}

int PageTab::SelectTab(int tab) {
  if (tab < 0 || tab >= tabCount_) return -1;
  int previous = current_;
  int entry = EntryOfTab(tab);
  if (entry == current_) return previous;
  Display(entry);
  return previous;
}

int PageTab::ShowPage(const std::string& title) {
  int at = FindEntry(title);
  if (at < 0) return 0;
  if (entries_[static_cast<std::size_t>(at)].shown) return TabOfEntry(at);
  entries_[static_cast<std::size_t>(at)].shown = true;
  ++tabCount_;
  // Keep shown entries in tab order: the new tab is last, so its entry moves behind
  // every shown entry, swapping places with each one it passes.
  for (std::size_t i = static_cast<std::size_t>(at) + 1; i < entries_.size(); ++i) {
    if (!entries_[i].shown) continue;
    // Both entries are shown by now, so that flag needs no swap. With A and C shown and B hidden
    // between them, showing B turns A B C into A C B.
    Entry& moving = entries_[static_cast<std::size_t>(at)];
    Entry& met = entries_[i];
    std::swap(moving.title, met.title);
    std::swap(moving.page, met.page);
    std::swap(moving.checkId, met.checkId);
    // current_ follows its page through the swap, which is why displayed_ needs no change.
    if (current_ == at) {
      current_ = static_cast<int>(i);
    } else if (current_ == static_cast<int>(i)) {
      current_ = at;
    }
    at = static_cast<int>(i);
  }
  return 0;
}

void PageTab::HidePage(const std::string& title) {
  int at = FindEntry(title);
  if (at < 0 || !entries_[static_cast<std::size_t>(at)].shown) return;
  // Done while the entry still counts as shown, so tab 0 is looked up over the old set of tabs. If
  // this page is tab 0 itself, SelectTab changes nothing.
  if (at == current_) SelectTab(0);
  entries_[static_cast<std::size_t>(at)].shown = false;
  --tabCount_;
  if (at == current_) {
    // Tab 0 was this very page: nothing is displayed any more.
    current_ = -1;
    displayed_ = nullptr;
  }
}

void PageTab::UserClickTab(int tab) {
  if (tab < 0 || tab >= tabCount_) return;
  int entry = EntryOfTab(tab);
  if (entry != current_) Display(entry);
}

void PageTab::UserDoubleClickTab(int tab) {
  UserClickTab(tab);
  // The strip's selection is the current page's tab (a click beside the tabs keeps it).
  int selected = CurrentTab();
  // The first and last tabs stay open: with 4 tabs only 1 and 2 can be closed. No selection (-1)
  // also ends here.
  if (selected <= 0 || selected == tabCount_ - 1) return;
  int entry = EntryOfTab(selected);
  if (entry < 0) return;
  // A copy, so the title and checkId stay fixed whatever the hook and HidePage do to the entries.
  Entry closed = entries_[static_cast<std::size_t>(entry)];
  if (beforeUserClose_) beforeUserClose_();
  HidePage(closed.title);
  if (owner_ != nullptr) owner_->OnTabClosed(closed.checkId);
}

std::vector<std::string> PageTab::TabTitles() const {
  std::vector<std::string> titles;
  for (const Entry& e : entries_) {
    if (e.shown) titles.push_back(e.title);
  }
  return titles;
}

int PageTab::CurrentTab() const {
  return current_ < 0 ? -1 : TabOfEntry(current_);
}

}  // namespace megainit
