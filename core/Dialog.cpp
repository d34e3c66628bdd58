/*
 * Holds the controls of a dialog and runs their handlers. An id becomes an index through slots_,
 * and that index serves both controls_ and handlerSlots_, so Add must grow those two together.
 * Program writes change a control directly; the User methods check that it takes input, tell the
 * listener, change the control and then fire its handler. SetText is where the two sides meet: an
 * edit's change fires at once, or waits in the innermost batch while that batch is still writing.
 * Apart from Has, lookups of an id that was not added throw std::logic_error.
 */
#include "core/Dialog.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/CoreEnglish.h"
#include "core/Format.h"
#include "core/LanguageTables.h"

namespace megainit {

// A combo box reads "list" as well, since it is a ListBox with editable set.
const char* ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::ListBox:
      return "list";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::CheckBox:
      return "check";
    case ControlKind::Slider:
      return "slider";
    case ControlKind::Label:
      return "label";
  }
  return "?";
}

namespace {

constexpr std::size_t kTypicalControls = 24;

}  // namespace

// The reference points into controls_, so a later Add that outgrows the reserved room leaves it
// dangling: set the control up before adding the next.
Control& Dialog::Add(int id, ControlKind kind) {
  if (slots_.empty()) {
    firstId_ = id;
    // A page holds tens of controls: room for them at once, not after five moves, unless
    // the page said how many.
    if (controls_.capacity() == 0) ReserveControls(kTypicalControls);
  }
  // An id below the first one shifts the table. With firstId_ 100 and id 97, three empty slots go
  // in front, id 100 moves from offset 0 to 3, and 97 takes offset 0. The subtraction is done in
  // 64 bits because two distant ints could overflow an int.
  if (id < firstId_) {
    slots_.insert(slots_.begin(), static_cast<std::size_t>(std::int64_t{firstId_} - id), 0);
    firstId_ = id;
  }
  auto offset = static_cast<std::size_t>(std::int64_t{id} - firstId_);
  if (offset >= slots_.size()) {
    // Ids mostly come one after the other: a slot or two at a time.
    while (slots_.size() <= offset) slots_.push_back(0);
  } else if (slots_[offset] != 0) {
    throw std::logic_error("duplicate control id " + std::to_string(id));
  }
  // The index is stored plus one, leaving 0 to mean no control; FindIndex takes the one off again.
  slots_[offset] = static_cast<std::uint32_t>(controls_.size() + 1);
  handlerSlots_.emplace_back();
  Control& c = controls_.emplace_back();
  c.id = id;
  c.kind = kind;
  return c;
}

void Dialog::ReserveControls(std::size_t count) {
  controls_.reserve(count);
  handlerSlots_.reserve(count);
  handlers_.reserve(count);   // about one handler for each control at most
  slots_.reserve(2 * count);  // a page's ids leave gaps
}

Control& Dialog::AddList(int id, std::vector<std::string> items) {
  Control& c = Add(id, ControlKind::ListBox);
  c.items = std::move(items);
  return c;
}

// Each item built once, straight from its text.
Control& Dialog::AddList(int id, std::initializer_list<const char*> items) {
  return AddList(id, TextList(items));
}

// The editable flag is all that sets a combo apart from a plain list; Select, SetText and UserType
// test it.
Control& Dialog::AddCombo(int id, std::vector<std::string> items) {
  Control& c = AddList(id, std::move(items));
  c.editable = true;
  return c;
}

Control& Dialog::AddEdit(int id, bool readOnly, bool multiline) {
  Control& c = Add(id, ControlKind::Edit);
  c.readOnly = readOnly;
  c.multiline = multiline;
  return c;
}

Control& Dialog::AddCheck(int id, std::string caption, int radioGroup) {
  Control& c = Add(id, ControlKind::CheckBox);
  c.text = std::move(caption);
  c.radioGroup = radioGroup;
  return c;
}

Control& Dialog::AddSlider(int id, int minimum, int maximum) {
  Control& c = Add(id, ControlKind::Slider);
  c.minimum = minimum;
  c.maximum = maximum;
  c.position = minimum;
  return c;
}

Control& Dialog::AddLabel(int id, std::string text) {
  Control& c = Add(id, ControlKind::Label);
  c.text = std::move(text);
  return c;
}

// A missing id is a programming error in a page, never a user's doing.
std::size_t Dialog::FindIndex(int id) const {
  // An id below firstId_ gives a negative offset, and an empty table has size 0, so both end as
  // kNoIndex without touching slots_.
  std::int64_t offset = std::int64_t{id} - firstId_;
  if (offset < 0 || offset >= static_cast<std::int64_t>(slots_.size())) return kNoIndex;
  std::uint32_t slot = slots_[static_cast<std::size_t>(offset)];
  return slot == 0 ? kNoIndex : slot - 1;
}

std::size_t Dialog::IndexOf(int id) const {
  std::size_t at = FindIndex(id);
  if (at == kNoIndex) throw std::logic_error("no control " + std::to_string(id));
  return at;
}

bool Dialog::Has(int id) const {
  return FindIndex(id) != kNoIndex;
}

const Control& Dialog::Get(int id) const {
  return controls_[IndexOf(id)];
}

Control& Dialog::Mutable(int id) {
  return const_cast<Control&>(std::as_const(*this).Get(id));
}

// Binding the same event again replaces the handler in its place, so a control has at most one
// handler for each event.
void Dialog::Bind(int id, Event event, Handler handler) {
  std::uint32_t& slot = handlerSlots_[IndexOf(id)][event];
  if (slot != 0) {
    handlers_[slot - 1] = std::move(handler);
    return;
  }
  handlers_.push_back(std::move(handler));
  slot = static_cast<std::uint32_t>(handlers_.size());
}

Dialog::Handler Dialog::HandlerOf(std::size_t at, Event event) const {
  std::uint32_t slot = handlerSlots_[at][event];
  return slot == 0 ? Handler() : handlers_[slot - 1];
}

void Dialog::SetItems(int id, const std::vector<std::string>& items) {
  Control& c = Mutable(id);
  if (c.items != items) c.items = items;
  c.selection = -1;
}

void Dialog::SetItems(int id, std::vector<std::string>&& items) {
  Control& c = Mutable(id);
  c.items = std::move(items);
  c.selection = -1;
}

void Dialog::AddItem(int id, std::string item) {
  Mutable(id).items.push_back(std::move(item));
}

void Dialog::Select(int id, int index) {
  Control& c = Mutable(id);
  // The selection is either -1 or a valid index, which is what lets SelectedText index items after
  // testing only for a negative.
  c.selection = (index >= 0 && index < static_cast<int>(c.items.size())) ? index : -1;
  // Written straight to the field, not through SetText; clearing a combo's selection empties its
  // text too.
  if (c.editable) {
    c.text = c.selection < 0 ? std::string() : c.items[static_cast<std::size_t>(c.selection)];
  }
}

std::string Dialog::SelectedText(int id) const {
  const Control& c = Get(id);
  return c.selection < 0 ? std::string() : c.items[static_cast<std::size_t>(c.selection)];
}

int Dialog::SelectString(int id, std::string_view prefix) {
  Control& c = Mutable(id);
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    // An empty prefix matches the first item, if there is one.
    if (StartsWithNoCase(c.items[i], prefix)) {
      c.selection = static_cast<int>(i);
      return c.selection;
    }
  }
  return -1;
}

void Dialog::SetCheck(int id, bool checked) {
  Mutable(id).checked = checked;
}

namespace {

// A combo box's list selection is the item its edit reads as, or none: the text is what
// the combo holds, so a text written back on loading selects what the user's typing did.
void SelectItemOfText(Control& c) {
  // The comparison is exact, case included, and of several equal items the first is selected.
  auto item = std::find(c.items.begin(), c.items.end(), c.text);
  c.selection = item == c.items.end() ? -1 : static_cast<int>(item - c.items.begin());
}

}  // namespace

bool Dialog::KeepsText(const Control& c, const std::string& text) const {
  return c.text == text || (c.kind == ControlKind::Label && !labelsRead_);
}

// Tests before copying, so that an unchanged text costs no allocation; the other overload does the
// writing.
void Dialog::SetText(int id, const std::string& text) {
  if (KeepsText(Get(id), text)) return;
  SetText(id, std::string(text));
}

void Dialog::SetText(int id, std::string&& text) {
  std::size_t at = IndexOf(id);
  Control& c = controls_[at];
  if (KeepsText(c, text)) return;
  // The text is stored before any handler runs. A handler that writes the same text back is
  // therefore stopped by KeepsText above, which ends the recursion.
  c.text = std::move(text);
  if (c.kind == ControlKind::ListBox && c.editable) SelectItemOfText(c);
  if (c.kind != ControlKind::Edit) return;
  if (!batches_.empty() && !batches_.back().running) {
    std::vector<std::size_t>& changed = batches_.back().changed;
    // Keeps the list sorted and free of duplicates: writes to indices 5, 2 and 5 leave 2, 5.
    auto place = std::lower_bound(changed.begin(), changed.end(), at);
    if (place == changed.end() || *place != at) changed.insert(place, at);
    return;
  }
  Fire(HandlerOf(at, kChanged));
}

void Dialog::ShowNumber(int id, double value) {
  double shown = 0;
  // With "12." in the edit, showing 12 leaves it alone, while showing 13 writes "13". An open
  // CanonicalNumbers skips this test, so 12 is then written as "12".
  if (canonicalDepth_ == 0 && ParseEditNumber(Text(id), shown) && shown == value) return;
  SetText(id, FormatEditNumber(value));
}

bool Dialog::BeginBatch() {
  if (!batches_.empty() && !batches_.back().running) return false;
  batches_.emplace_back();
  return true;
}

// The batch stays open while its handlers run, so that a batch one of them starts is
// told apart from this one's writing and keeps a list of its own.
void Dialog::EndBatch() {
  assert(!batches_.empty() && !batches_.back().running);
  batches_.back().running = true;
  // Moved out first, because a handler that opens a batch grows batches_ and may relocate its
  // elements. Nested batches remove their own entry, so back() is this batch again at the end.
  std::vector<std::size_t> changed = std::move(batches_.back().changed);
  for (std::size_t at : changed) Fire(HandlerOf(at, kChanged));
  batches_.pop_back();
}

// Ends given the wrong way round (only a hand-edited record holds such) make the range
// between them, so that the position always lies within the range the slider shows.
void Dialog::SetRange(int id, int minimum, int maximum) {
  if (maximum < minimum) std::swap(minimum, maximum);
  Control& c = Mutable(id);
  c.minimum = minimum;
  c.maximum = maximum;
  if (c.position < minimum) c.position = minimum;
  if (c.position > maximum) c.position = maximum;
}

void Dialog::SetPos(int id, int position) {
  Control& c = Mutable(id);
  c.position = position < c.minimum ? c.minimum : position > c.maximum ? c.maximum : position;
}

// Keeps its own copy of the listener pointer, so the end of the action goes to whoever heard it
// begin, even if a handler sets another listener meanwhile.
Dialog::ActionNotice::ActionNotice(Dialog& dialog, int id, UserActionKind kind)
    : listener_(dialog.listener_) {
  if (listener_ != nullptr) listener_->UserActionBegins(dialog, id, kind);
}

Dialog::ActionNotice::~ActionNotice() {
  if (listener_ != nullptr) listener_->UserActionEnds();
}

// Overwrites every field in place; the index stays the same, so slots_ and the bound handlers
// still fit.
void Dialog::RestoreControl(const Control& state) {
  Mutable(state.id) = state;
}

void Dialog::ReleaseControls() {
  // Swapped with empty ones: assigning {} would keep the storage.
  std::vector<Control>().swap(controls_);
  std::vector<HandlerSlots>().swap(handlerSlots_);
  std::vector<Handler>().swap(handlers_);
  std::vector<std::uint32_t>().swap(slots_);
  firstId_ = 0;
}

// The notice comes before the change, so the listener can still see the old state, and its end
// comes after the handler. Picking the item already selected fires too.
void Dialog::UserSelect(int id, int index) {
  if (!IsEnabled(id)) return;
  ActionNotice notice(*this, id, UserActionKind::kSelect);
  Select(id, index);
  Fire(HandlerOf(IndexOf(id), kSelected));
}

void Dialog::UserClick(int id) {
  Control& c = Mutable(id);
  if (!c.enabled) return;
  ActionNotice notice(*this, id, UserActionKind::kClick);
  if (c.kind == ControlKind::CheckBox) {
    if (c.radioGroup != 0) {
      // Clears the whole group, the clicked box included, and only then checks that one, so
      // exactly one stays checked. Clicking a checked radio button leaves it checked; group 0
      // means a plain box that toggles.
      for (Control& other : controls_) {
        if (other.kind == ControlKind::CheckBox && other.radioGroup == c.radioGroup) {
          other.checked = false;
        }
      }
      c.checked = true;
    } else {
      c.checked = !c.checked;
    }
  }
  Fire(HandlerOf(IndexOf(id), kClicked));
}

void Dialog::UserType(int id, std::string text) {
  Control& c = Mutable(id);
  if (!c.enabled || c.readOnly) return;
  ActionNotice notice(*this, id, UserActionKind::kType);
  if (c.kind == ControlKind::ListBox && c.editable) {
    // Only typing into a combo box's edit notifies (the program's writes do not).
    if (c.text == text) return;
    c.text = std::move(text);
    SelectItemOfText(c);
    Fire(HandlerOf(IndexOf(id), kChanged));
    return;
  }
  // A handler may itself type into another edit, so the outer id is put back afterwards rather
  // than 0.
  int outer = typingId_;
  typingId_ = id;
  SetText(id, std::move(text));
  typingId_ = outer;
}

void Dialog::UserSlide(int id, int position) {
  if (!IsEnabled(id)) return;
  ActionNotice notice(*this, id, UserActionKind::kSlide);
  // Clamped first, so the handler reads a position within the range.
  SetPos(id, position);
  Fire(HandlerOf(IndexOf(id), kSlid));
}

Dialog::Action::Action(Dialog& dialog) : dialog_(dialog) {
  // Only the outermost scope finds the depth at 0; a nested one keeps the reports made so far.
  if (dialog_.actionDepth_++ == 0) dialog_.reportedText_.clear();
}

bool Dialog::ReadEditNumber(int id, double& value) {
  const std::string& text = Text(id);
  double read = 0;
  // A text like "1e999" parses but overflows to infinity, so it is refused here. Reading into a
  // local leaves value untouched on failure.
  if (ParseEditNumber(text, read) && std::isfinite(read)) {
    // A good number forgets the report: "x", then "5", then "x" again in one action complains
    // twice.
    if (!reportedText_.empty()) reportedText_.erase(id);
    value = read;
    return true;
  }
  auto reported = reportedText_.find(id);
  if (reported == reportedText_.end() || reported->second != text) {
    // Recorded before the message is shown, so a read of the same text during it stays silent.
    reportedText_[id] = text;
    prompter_->ShowMessage(CoreTr(kNotANumberText), kNotANumberCaption);
  }
  return false;
}

// Keeps no record of what was reported, so each failing call shows the message.
bool Dialog::ReadNumber(int id, double& value) {
  if (ParseEditNumber(Text(id), value)) return true;
  prompter_->ShowMessage(CoreTr(kNotANumberText), kNotANumberCaption);
  return false;
}

// The whole text must be an integer that fits an int: "12.5" and "3000000000" are both refused.
bool Dialog::ReadInt(int id, int& value) {
  if (ParseEditInt(Text(id), value)) return true;
  prompter_->ShowMessage(CoreTr(kNotANumberText), kNotANumberCaption);
  return false;
}

}  // namespace megainit
