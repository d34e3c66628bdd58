/*
 * Keeps a copy of every dialog except the code view and finds changes by comparing the live
 * dialogs with it, not by logging what an action did. A user action only opens a step; the
 * difference is taken in Changes when Commit runs, before the next action or on Settle, Undo or
 * Redo. Commit then pushes it as a new step or joins it to the one before. Apply writes one side
 * of a step to the dialogs and to the copy alike, so that a restored state does not count as a new
 * change.
 */
#include "app/UndoHistory.h"

#include <algorithm>

#include "app/MainDialog.h"
#include "app/PageTable.h"

namespace megainit {
namespace {

constexpr std::size_t kCodeView = static_cast<std::size_t>(PageId::kCode);

// The sizes are compared first because the loop indexes b by the length of a.
bool SameTabs(const PageTab& a, const PageTab& b) {
  if (a.CurrentTab() != b.CurrentTab() || a.DisplayedPage() != b.DisplayedPage() ||
      a.Entries().size() != b.Entries().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.Entries().size(); ++i) {
    const PageTab::Entry& x = a.Entries()[i];
    const PageTab::Entry& y = b.Entries()[i];
    if (x.title != y.title || x.page != y.page || x.shown != y.shown) return false;
  }
  return true;
}

}  // namespace

UndoHistory::UndoHistory(MainDialog& dialog) : main_(dialog) {
  main_.BuildAllPages();
  // Before the tab is kept: a tab put back keeps the hook.
  main_.tab().BeforeUserClose([this] { BeginStep(false); });
  for (std::size_t at = 0; at < kDialogCount; ++at) {
    if (at == kCodeView) continue;
    Dialog& d = DialogAt(at);
    d.SetUserActionListener(this);
    kept_[at].controls = d.Controls();
    if (at != kMain) {
      kept_[at].members = RowOf(static_cast<PageId>(at)).page.keep(static_cast<Page&>(d), quiet_);
    }
  }
  keptDevice_ = main_.currentDevice_;
  keptTab_ = main_.tab();
}

// The dialogs and the tab's hook point at this object, so both are taken off before it goes; the
// main dialog must still be alive here.
UndoHistory::~UndoHistory() {
  for (std::size_t at = 0; at < kDialogCount; ++at) {
    if (at != kCodeView) DialogAt(at).SetUserActionListener(nullptr);
  }
  main_.tab().BeforeUserClose(nullptr);
}

Dialog& UndoHistory::DialogAt(std::size_t at) {
  if (at == kMain) return main_;
  return main_.page(static_cast<PageId>(at));
}

// A touched page is recorded with its members even if nothing in it changed, so an entry in
// dialogs proves nothing by itself: a changed control or device does. A tab change alone does not
// count either.
bool UndoHistory::Step::ChangesConfiguration() const {
  return deviceAfter != nullptr ||
         std::any_of(dialogs.begin(), dialogs.end(),
                     [](const DialogChange& d) { return !d.controls.empty(); });
}

// Marks pages whose members must be copied at the next look even if none of their controls
// changed. An action on the main window may reach any page, so it marks them all.
void UndoHistory::Touch(Dialog& dialog) {
  if (&dialog == &main_) {
    openEveryPage_ = true;
    return;
  }
  for (std::size_t at = 0; at < kPageCount; ++at) {
    if (at != kCodeView && &DialogAt(at) == &dialog) touched_.set(at);
  }
  // The function-select page's radios choose the pin page's picture.
  if (touched_.test(static_cast<std::size_t>(PageId::kFunction))) {
    touched_.set(static_cast<std::size_t>(PageId::kPin));
  }
}

// Only the outermost action can open a step; actions nested in it just mark their pages. The depth
// is raised before the early returns too, since UserActionEnds lowers it each time.
void UndoHistory::UserActionBegins(Dialog& dialog, int id, UserActionKind kind) {
  if (depth_++ > 0) {
    Touch(dialog);
    return;
  }
  // Saving is no step; a load begins its own.
  if (&dialog == &main_ && id == MainDialog::kSaveLoadList) return;
  bool lasting = kind == UserActionKind::kType || kind == UserActionKind::kSlide;
  // Two kType actions in a row on the same control make one step: the second finds the step open
  // with the same dialog, id and kind, and skips Commit.
  bool goesOn =
      open_ && lasting && typingDialog_ == &dialog && typingId_ == id && typingKind_ == kind;
  if (!goesOn) {
    Commit();
    open_ = true;
    typingDialog_ = lasting ? &dialog : nullptr;
    typingId_ = id;
    typingKind_ = kind;
  }
  Touch(dialog);
}

void UndoHistory::BeginStep(bool everyPage) {
  // Commit must come first: it clears open_ and openEveryPage_, which are set for the new step
  // below.
  Commit();
  open_ = true;
  openEveryPage_ = everyPage;
  typingDialog_ = nullptr;
}

void UndoHistory::EndTyping() {
  typingDialog_ = nullptr;
}

std::size_t UndoHistory::Settle() {
  Commit();
  typingDialog_ = nullptr;
  return position_;
}

// The items are kept only when they changed: most changes are a selection or a text.
UndoHistory::ControlChange UndoHistory::MakeChange(std::size_t index, const Control& before,
                                                   const Control& after) {
  ControlChange change{index, before, after, before.items == after.items};
  if (change.sameItems) {
    change.before.items = std::vector<std::string>();
    change.after.items = std::vector<std::string>();
  }
  return change;
}

// Also moves the kept copy up to the live state, so a second call right after finds nothing.
UndoHistory::Step UndoHistory::Changes() {
  Step step;
  for (std::size_t at = 0; at < kDialogCount; ++at) {
    if (at == kCodeView) continue;
    Dialog& dialog = DialogAt(at);
    Kept& kept = kept_[at];
    DialogChange change{at, {}, nullptr, nullptr};
    const std::vector<Control>& live = dialog.Controls();
    for (std::size_t i = 0; i < live.size(); ++i) {
      // Controls are matched by index, so a dialog must keep their number and order after the
      // constructor has copied them.
      if (live[i] == kept.controls[i]) continue;
      change.controls.push_back(MakeChange(i, kept.controls[i], live[i]));
      kept.controls[i] = live[i];
    }
    bool members = at != kMain && (!change.controls.empty() || touched_.test(at) || openEveryPage_);
    if (members) {
      // The copy is shared, not duplicated: this step's after is the next one's before.
      change.before = kept.members;
      change.after = RowOf(static_cast<PageId>(at)).page.keep(static_cast<Page&>(dialog), quiet_);
      kept.members = change.after;
    }
    if (!change.controls.empty() || members) step.dialogs.push_back(std::move(change));
  }
  if (main_.currentDevice_ != keptDevice_) {
    step.deviceBefore = keptDevice_;
    step.deviceAfter = main_.currentDevice_;
    keptDevice_ = main_.currentDevice_;
  }
  if (!SameTabs(main_.tab(), *keptTab_)) {
    step.tabBefore = keptTab_;
    step.tabAfter = main_.tab();
    keptTab_ = main_.tab();
  }
  touched_.reset();
  openEveryPage_ = false;
  return step;
}

void UndoHistory::Commit() {
  bool wasOpen = open_;
  open_ = false;
  Step step = Changes();
  bool configuration = step.ChangesConfiguration();
  if (wasOpen && configuration) {
    // A new step drops the undone ones: with 5 steps and position_ 3, steps 3 and 4 go, the new
    // one becomes step 3 and position_ 4.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    steps_.push_back(std::move(step));
    ++position_;
    return;
  }
  // Not a step of its own: it joins the step before. A change of the configuration made
  // so leaves nothing to redo (a redone step would not follow from it).
  if (configuration) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  }
  // With no step before it the difference is dropped, and only the kept copy has moved on.
  if (position_ > 0) Join(steps_[position_ - 1], std::move(step));
}

// The merged step keeps the earliest before and the latest after: a device going from A to B and
// then from B to C is stored as A to C.
void UndoHistory::Join(Step& into, Step&& later) {
  for (DialogChange& l : later.dialogs) {
    auto found = std::find_if(into.dialogs.begin(), into.dialogs.end(),
                              [&](const DialogChange& d) { return d.dialog == l.dialog; });
    if (found == into.dialogs.end()) {
      into.dialogs.push_back(std::move(l));
      continue;
    }
    const std::vector<Control>& live = DialogAt(l.dialog).Controls();
    for (ControlChange& c : l.controls) {
      auto same = std::find_if(found->controls.begin(), found->controls.end(),
                               [&](const ControlChange& x) { return x.index == c.index; });
      if (same == found->controls.end()) {
        found->controls.push_back(std::move(c));
        continue;
      }
      // The items as they stood between the two changes. If the earlier change only moved a
      // selection over {A, B} and the later one made the items {A, C}, this is {A, B}, which
      // completes the earlier before; the merged change then keeps both lists.
      const std::vector<std::string>& between = c.sameItems ? live[c.index].items : c.before.items;
      Control before = same->before;
      if (same->sameItems) before.items = between;
      Control after = c.after;
      if (c.sameItems) after.items = live[c.index].items;
      *same = MakeChange(c.index, before, after);
    }
    if (l.after) {
      if (!found->before) found->before = l.before;
      found->after = l.after;
    }
  }
  if (later.deviceAfter != nullptr) {
    if (into.deviceBefore == nullptr) into.deviceBefore = later.deviceBefore;
    into.deviceAfter = later.deviceAfter;
  }
  if (later.tabAfter) {
    if (!into.tabBefore) into.tabBefore = later.tabBefore;
    into.tabAfter = later.tabAfter;
  }
}

void UndoHistory::Apply(const Step& step, bool before) {
  for (const DialogChange& d : step.dialogs) {
    Dialog& dialog = DialogAt(d.dialog);
    for (const ControlChange& c : d.controls) {
      Control state = before ? c.before : c.after;
      // Steps are applied strictly in order, so the live control still has the items this change
      // left alone.
      if (c.sameItems) state.items = dialog.Controls()[c.index].items;
      dialog.RestoreControl(state);
      kept_[d.dialog].controls[c.index] = std::move(state);
    }
    const std::shared_ptr<const Page>& members = before ? d.before : d.after;
    if (members) {
      RowOf(static_cast<PageId>(d.dialog)).page.restore(static_cast<Page&>(dialog), *members);
      kept_[d.dialog].members = members;
    }
  }
  if (const Device* device = before ? step.deviceBefore : step.deviceAfter) {
    main_.currentDevice_ = device;
    keptDevice_ = device;
  }
  if (const std::optional<PageTab>& tab = before ? step.tabBefore : step.tabAfter) {
    main_.tab() = *tab;
    keptTab_ = *tab;
  }
}

bool UndoHistory::Undo() {
  // Closes an open step first, so that typing still in progress is what gets undone.
  Settle();
  if (position_ == 0) return false;
  // The step stays in steps_ for Redo: from position_ 3 this applies steps_[2] and leaves 2, where
  // Redo picks it up again.
  Apply(steps_[--position_], true);
  main_.code().SetCodeText("");
  return true;
}

bool UndoHistory::Redo() {
  // If the configuration was changed since the last undo, this drops the undone steps and the test
  // below returns false.
  Settle();
  if (position_ == steps_.size()) return false;
  Apply(steps_[position_++], false);
  main_.code().SetCodeText("");
  return true;
}

}  // namespace megainit
