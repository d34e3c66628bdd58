/*
 * Turns one command-line step into a page action in two stages. Parsing splits the text into
 * title, action, id and value without looking at a dialog; applying then checks the step against
 * the dialog's present state and drives the page through its User methods. The checks go from page
 * to tab, control, kind and value, and the first that fails fills error before a User method is
 * called. Typed text is the exception, since the page itself judges it after it has been entered.
 */
#include "cli/PageAction.h"

#include <algorithm>
#include <charconv>

#include "app/PageTable.h"
#include "core/Format.h"

namespace megainit::cli {
namespace {

// Accepts a whole decimal number with an optional minus sign: "12" and "-3" pass, while "+1", " 1"
// and "12x" fail. For "12x" value has already become 12, so use it only after true.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The word up to the next blank, and the rest after that blank.
std::string NextWord(std::string& rest) {
  // Just one blank is consumed, so further blanks stay in rest: "type 7  ab" gives "type", then
  // "7", and leaves " ab" with its leading blank as the value. Two blanks before the id make the
  // id an empty word, which ParseInt refuses.
  std::size_t blank = rest.find(' ');
  std::string word = rest.substr(0, blank);
  rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  return word;
}

bool Expects(const Control& control, ControlKind kind, const PageAction& a, std::string& error) {
  if (control.kind == kind) return true;
  error = Format("control %d of \"%s\" is a %s control; \"%s\" needs a %s control", a.id,
                 a.title.c_str(), ControlKindName(control.kind), a.action.c_str(),
                 ControlKindName(kind));
  return false;
}

bool InRange(const std::string& value, int minimum, int maximum, const char* what,
             const PageAction& a, int& number, std::string& error) {
  if (ParseInt(value, number) && number >= minimum && number <= maximum) return true;
  error = Format("\"%s\" is no %s of control %d of \"%s\" (%d to %d)", value.c_str(), what, a.id,
                 a.title.c_str(), minimum, maximum);
  return false;
}

// The messages a page shows during one action, kept instead of shown.
class Complaints : public Prompter {
 public:
  // before_ is bound before the body replaces the page's prompter, and the destructor puts it
  // back, so the early return for refused text restores it too. The page must outlive this object.
  explicit Complaints(Dialog& page) : page_(page), before_(page.prompter()) {
    page_.SetPrompter(*this);
  }
  ~Complaints() override { page_.SetPrompter(before_); }
  Complaints(const Complaints&) = delete;
  Complaints& operator=(const Complaints&) = delete;

  void ShowMessage(const std::string& text, const std::string& /*caption*/) override {
    // Later messages are dropped, so the error reports what the page complained about first.
    if (first_.empty()) first_ = text;
  }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    return before_.AskYesNo(text, caption);
  }
  const std::string& First() const { return first_; }

 private:
  Dialog& page_;
  Prompter& before_;
  std::string first_;
};

}  // namespace

bool IsHistoryAction(const std::string& text) {
  return text == "undo" || text == "redo";
}

bool ParsePageAction(const std::string& text, PageAction& action, std::string& error) {
  if (IsHistoryAction(text)) {
    // Clears the title, id and value that a reused action may still hold.
    action = PageAction{};
    action.action = text;
    return true;
  }
  std::size_t colon = text.find(':');
  // The first colon ends the title, so a title cannot contain one itself.
  if (colon == std::string::npos || colon == 0) {
    error = "\"" + text + "\" is not TITLE:ACTION ID [VALUE]";
    return false;
  }
  action.title = text.substr(0, colon);
  std::string rest = text.substr(colon + 1);
  action.action = NextWord(rest);
  std::string id = NextWord(rest);
  action.value = rest;
  if (action.action != "select" && action.action != "click" && action.action != "type" &&
      action.action != "slide") {
    error = "\"" + action.action + "\" is no action (select, click, type or slide)";
    return false;
  }
  if (!ParseInt(id, action.id)) {
    error = "\"" + id + "\" is no control id in \"" + text + "\"";
    return false;
  }
  // A missing value for select or slide passes here and is refused later by InRange, because an
  // empty text is no number. For type an empty value is valid and means empty text.
  if (action.action == "click" && !action.value.empty()) {
    error = "click takes no value in \"" + text + "\"";
    return false;
  }
  return true;
}

bool ApplyPageAction(MainDialog& dialog, const PageAction& a, std::string& error) {
  UndoHistory* history = dialog.undoHistory();
  if (IsHistoryAction(a.action)) {
    // As the window's keys: with nothing to undo or redo, nothing happens.
    if (history != nullptr) a.action == "undo" ? history->Undo() : history->Redo();
    return true;
  }
  // Each --do is one step, typing included.
  if (history != nullptr) history->EndTyping();
  const PageRow* row = FindRowByTitle(a.title);
  if (row == nullptr) {
    error = "unknown page \"" + a.title + "\"";
    return false;
  }
  std::vector<std::string> tabs = dialog.tab().TabTitles();
  if (std::find(tabs.begin(), tabs.end(), row->title) == tabs.end()) {
    error = "the page \"" + a.title + "\" has no tab (tick it with --use)";
    return false;
  }
  Page& page = dialog.page(row->id);
  if (!page.Has(a.id)) {
    error = Format("the page \"%s\" has no control %d", a.title.c_str(), a.id);
    return false;
  }
  const Control& control = page.Get(a.id);
  if (!control.enabled) {
    error = Format("control %d of \"%s\" is disabled", a.id, a.title.c_str());
    return false;
  }
  int number = 0;
  if (a.action == "select") {
    // An empty list gives the range 0 to -1, so every index is refused.
    if (!Expects(control, ControlKind::ListBox, a, error) ||
        !InRange(a.value, 0, static_cast<int>(control.items.size()) - 1, "item", a, number,
                 error)) {
      return false;
    }
    page.UserSelect(a.id, number);
  } else if (a.action == "click") {
    if (!Expects(control, ControlKind::CheckBox, a, error)) return false;
    page.UserClick(a.id);
  } else if (a.action == "type") {
    bool combo = control.kind == ControlKind::ListBox && control.editable;  // its edit
    if (!combo && !Expects(control, ControlKind::Edit, a, error)) return false;
    if (control.readOnly) {
      error = Format("control %d of \"%s\" is read-only", a.id, a.title.c_str());
      return false;
    }
    // Text the page refuses (not a number) is a refused action, as the window's message
    // box would have it: some pages complain at once, others when they next read the
    // edit, as saving or generating does.
    Complaints complaints(page);
    page.UserType(a.id, a.value);
    // The record is not used; the call makes the page read its edits while complaints still
    // collects the messages.
    page.SettingsRecord();
    if (!complaints.First().empty()) {
      error = Format("control %d of \"%s\" refuses the text: %s", a.id, a.title.c_str(),
                     complaints.First().c_str());
      return false;
    }
  } else {
    // Any action name not tested above lands here, so the names must already have been limited by
    // ParsePageAction.
    if (!Expects(control, ControlKind::Slider, a, error) ||
        !InRange(a.value, control.minimum, control.maximum, "position", a, number, error)) {
      return false;
    }
    page.UserSlide(a.id, number);
  }
  return true;
}

}  // namespace megainit::cli
