// The model of one dialog: controls addressed by id, in creation order, and handlers.
//
// Event rules (those of a classic dialog framework, which the page behaviour relies on):
// - The program's own Select/SetCheck/SetRange/SetPos/label writes fire no handler;
//   only the User* actions do.
// - Writing an edit's text, by the program or the user, fires that edit's change
//   handler, but only when the text actually changes. A handler that rewrites the edit
//   it handles re-enters itself; that is real behaviour.
// - A combo box (an editable list) notifies its change handler only when the user types
//   into its edit; the program's writes of that text fire nothing. Selecting an item,
//   by the program or the user, puts the item's text into the edit; any text written
//   into the edit, typed or not, selects the item that reads exactly as it, or none.
// - A Batch (showing the page state) collects the edits whose text it changed; when it
//   ends, their change handlers run once each, in control order. A batch started
//   inside one of those handlers is a batch of its own: it runs only its own list, and
//   the outer batch goes on with the rest of its list when the handler returns. A
//   batch started while another is still writing its controls joins that one.
// - ReadNumber/ReadInt read an edit bound to a number; text that is not a number is
//   reported through the Prompter and the old value stays. ReadEditNumber reports a
//   text once per Action.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Control.h"
#include "core/Prompter.h"

namespace megainit {

class Dialog;

enum class UserActionKind { kSelect, kClick, kType, kSlide };

// Hears every user action a dialog takes (the undo history marks its steps by them),
// including those its handlers take on other dialogs while it runs.
class UserActionListener {
 public:
  virtual ~UserActionListener() = default;
  virtual void UserActionBegins(Dialog& dialog, int id, UserActionKind kind) = 0;
  virtual void UserActionEnds() = 0;
};

class Dialog {
 public:
  using Handler = std::function<void()>;

  explicit Dialog(Prompter& prompter) : prompter_(&prompter) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  // Assigning copies nothing of the dialog itself: controls, handlers and prompter stay
  // its own. A page's assignment so copies only the members its class adds, which is how
  // the undo history keeps a page's own state beside the controls it keeps itself.
  Dialog& operator=(const Dialog&) { return *this; }

  // Building the dialog (once, in control order). A dialog of many controls may say how
  // many first, so that they are stored without moves.
  void ReserveControls(std::size_t count);
  Control& AddList(int id, std::vector<std::string> items = {});
  Control& AddList(int id, std::initializer_list<const char*> items);
  Control& AddCombo(int id, std::vector<std::string> items = {});
  Control& AddEdit(int id, bool readOnly = false, bool multiline = false);
  Control& AddCheck(int id, std::string caption = {}, int radioGroup = 0);
  Control& AddSlider(int id, int minimum = 0, int maximum = 100);
  Control& AddLabel(int id, std::string text = {});

  void OnSelect(int id, Handler handler) { Bind(id, kSelected, std::move(handler)); }
  void OnClick(int id, Handler handler) { Bind(id, kClicked, std::move(handler)); }
  void OnEditChange(int id, Handler handler) { Bind(id, kChanged, std::move(handler)); }
  void OnSlide(int id, Handler handler) { Bind(id, kSlid, std::move(handler)); }

  // Program side. None of these fires a handler, except an edit's text change.
  // Both also clear the selection. A list given the items it holds keeps them without
  // a copy: pages refill their lists from tables built once.
  void SetItems(int id, const std::vector<std::string>& items);
  void SetItems(int id, std::vector<std::string>&& items);
  void AddItem(int id, std::string item);
  void Select(int id, int index);  // an index out of range clears the selection
  int Selection(int id) const { return Get(id).selection; }
  std::string SelectedText(int id) const;
  // Selects the first item, from the top, that begins with prefix (case ignored) and
  // returns its index; -1 and no change when none does.
  int SelectString(int id, std::string_view prefix);
  void SetCheck(int id, bool checked);
  bool IsChecked(int id) const { return Get(id).checked; }
  // A text the control already holds changes nothing (and is not copied).
  void SetText(int id, const std::string& text);
  void SetText(int id, std::string&& text);
  const std::string& Text(int id) const { return Get(id).text; }
  // Whether anything reads the labels: the window draws them, the command line shows
  // them. A command that only writes the source reads none, and no page reads a label
  // nor does a label fire a handler, so there the pages may leave their labels as they
  // are and skip building the texts (ShowLabel); every other control, the records and
  // the source stay exactly as they would be.
  void SetLabelsRead(bool read) { labelsRead_ = read; }
  bool LabelsRead() const { return labelsRead_; }
  // Writes a label the text make() builds, only when labels are read.
  template <class Make>
  void ShowLabel(int id, Make make) {
    if (labelsRead_) SetText(id, make());
  }
  // Shows a number in an edit. A text that already reads as that number stays as the
  // user typed it ("0.000015", "12."), so showing the page state never rewrites the
  // typing under the user's fingers; any other text becomes FormatEditNumber's.
  void ShowNumber(int id, double value);
  void Enable(int id, bool enabled) { Mutable(id).enabled = enabled; }
  bool IsEnabled(int id) const { return Get(id).enabled; }
  void SetRange(int id, int minimum, int maximum);
  void SetPos(int id, int position);
  int Pos(int id) const { return Get(id).position; }

  // User side: what a click, a pick, typing or dragging does, handlers included.
  // A disabled control (or a read-only edit, for typing) takes no user action.
  void UserSelect(int id, int index);
  void UserClick(int id);
  void UserType(int id, std::string text);
  void UserSlide(int id, int position);
  void SetUserActionListener(UserActionListener* listener) { listener_ = listener; }
  // Puts a control back as the undo history kept it (found by its id); no handler runs.
  void RestoreControl(const Control& state);
  // For an object kept only for its members (the undo history's): its controls go.
  void ReleaseControls();
  // True while the handlers of the user's typing into edit id run.
  bool IsUserTyping(int id) const { return typingId_ == id; }

  // Reads an edit bound to a number. On text that is not a number the Prompter gets
  // the complaint, value keeps what it held and false is returned.
  bool ReadNumber(int id, double& value);
  bool ReadInt(int id, int& value);

  // One user action or one call of the main window. Scopes nest; the outermost one
  // begins a new action, in which a bad number text is reported afresh.
  class Action {
   public:
    explicit Action(Dialog& dialog);
    ~Action() { --dialog_.actionDepth_; }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    Dialog& dialog_;
  };
  // A control handler that runs as one user action (an edit's change handler also runs
  // inside other handlers, when they write the edit; only the outermost is the user's
  // action). The wrapper holds the handler itself, not a Handler: a page's handler (a
  // lambda of this) and the wrapper then fit in a Handler without a heap block, and
  // copying it before each call costs none either.
  template <class F>
  Handler AsAction(F handler) {
    return [this, handler = std::move(handler)] {
      Action action(*this);
      handler();
    };
  }
  // Reads an edit that holds a finite number. Other text is reported through the
  // Prompter, value keeps what it held and false is returned; the same text of one edit
  // is reported only once in an action, however often its handlers read it.
  bool ReadEditNumber(int id, double& value);

  // Showing the page state: the change handlers of the edits it changed wait until the
  // batch ends, so that none of them reads a control not yet written.
  class Batch {
   public:
    explicit Batch(Dialog& dialog) : dialog_(dialog), own_(dialog_.BeginBatch()) {}
    ~Batch() {
      if (own_) dialog_.EndBatch();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Dialog& dialog_;
    bool own_;  // false: joined a batch that was still writing
  };

  // While one is open, ShowNumber always writes FormatEditNumber's text: a load and a
  // save show every number as the record holds it, whatever the user typed before.
  class CanonicalNumbers {
   public:
    explicit CanonicalNumbers(Dialog& dialog) : dialog_(dialog) { ++dialog_.canonicalDepth_; }
    ~CanonicalNumbers() { --dialog_.canonicalDepth_; }
    CanonicalNumbers(const CanonicalNumbers&) = delete;
    CanonicalNumbers& operator=(const CanonicalNumbers&) = delete;

   private:
    Dialog& dialog_;
  };

  const std::vector<Control>& Controls() const { return controls_; }
  bool Has(int id) const;
  const Control& Get(int id) const;
  Prompter& prompter() { return *prompter_; }
  // Where the messages of what follows go (the command line hears a page's complaints
  // about one action); the caller puts the old one back.
  void SetPrompter(Prompter& prompter) { prompter_ = &prompter; }

 private:
  enum Event : std::uint8_t { kSelected, kClicked, kChanged, kSlid, kEvents };
  // Where each handler of one control is in handlers_, plus one (0: none). Most controls
  // have no handler or one, so they keep these small numbers instead of a Handler for
  // every event.
  using HandlerSlots = std::array<std::uint32_t, kEvents>;

  Control& Add(int id, ControlKind kind);
  // The position of control id in controls_: kNoIndex for none; IndexOf throws then.
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  std::size_t FindIndex(int id) const;
  std::size_t IndexOf(int id) const;
  Control& Mutable(int id);
  // SetText leaves c as it is: it holds text already, or it is a label nobody reads.
  bool KeepsText(const Control& c, const std::string& text) const;
  void Bind(int id, Event event, Handler handler);
  // A copy, or an empty handler: the handler may rebind handlers while it runs.
  Handler HandlerOf(std::size_t at, Event event) const;
  // Tells the listener of a user action the dialog takes, for the action's length.
  class ActionNotice {
   public:
    ActionNotice(Dialog& dialog, int id, UserActionKind kind);
    ~ActionNotice();
    ActionNotice(const ActionNotice&) = delete;
    ActionNotice& operator=(const ActionNotice&) = delete;

   private:
    UserActionListener* listener_;
  };
  static void Fire(const Handler& handler) {
    if (handler) handler();
  }
  // True when a new batch begins; false when it joins the one still writing.
  bool BeginBatch();
  void EndBatch();

  Prompter* prompter_;
  UserActionListener* listener_ = nullptr;
  std::vector<Control> controls_;
  std::vector<HandlerSlots> handlerSlots_;  // by control index
  std::vector<Handler> handlers_;
  // Each control's position in controls_ plus one, at its id - firstId_ (0: no control of
  // that id). A dialog's ids are a few hundred numbers in a row, so the table is small,
  // and reading it is cheaper than hashing.
  int firstId_ = 0;
  std::vector<std::uint32_t> slots_;

  // The open batches, innermost last. While a batch writes, its list collects the
  // control indices of the edits whose text changed, in control order; once its
  // handlers run, edit writes outside a new batch fire at once.
  struct OpenBatch {
    std::vector<std::size_t> changed;
    bool running = false;
  };
  std::vector<OpenBatch> batches_;
  int canonicalDepth_ = 0;
  int actionDepth_ = 0;
  std::unordered_map<int, std::string> reportedText_;  // by edit id, in this action
  bool labelsRead_ = true;
  int typingId_ = 0;  // the edit UserType is writing, 0 for none
};

}  // namespace megainit
