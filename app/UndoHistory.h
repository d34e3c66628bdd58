// Undo and redo of every change of the configuration, for as long as the window is open.
//
// A step is one user action on a page or on the main window's lists (typing into one
// edit, or dragging one slider, stays one step until the window says the focus moved or
// another control is used), a tab closed by a double-click, or a load of a settings file.
// The history hears the actions from the dialogs themselves (UserActionListener); what
// changes outside any action (a save commits the typing, generating may tick PORT, the
// user picks another tab) joins the step before it.
//
// Undo puts every page back as it was when the step began, its controls and its own
// members alike, and so the tab set and the tab shown; redo as they were when the next
// step began (or the undo was asked for). The code view is emptied either way, so it never
// shows the source of another configuration. A step keeps, for each page it changed, only
// the controls that changed and a copy of the page's members without controls.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PageTab.h"
#include "app/PageTable.h"
#include "core/Device.h"
#include "core/Dialog.h"
#include "core/Prompter.h"

namespace megainit {

class MainDialog;

class UndoHistory : public UserActionListener {
 public:
  // Builds every page (a page built later could not be put back as it was) and listens
  // to every dialog of the window.
  explicit UndoHistory(MainDialog& dialog);
  ~UndoHistory() override;
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // False, changing nothing, when there is no step to undo or redo.
  bool Undo();
  bool Redo();
  // The focus moved: the next typing or drag begins a step of its own.
  void EndTyping();
  // Closes the open step (as a focus change does) and returns how many steps can be undone.
  std::size_t Settle();
  std::size_t RedoableSteps() const { return steps_.size() - position_; }

  // A step the program begins itself: a tab closed by a double-click, or (everyPage) a
  // load of a settings file.
  void BeginStep(bool everyPage);
  // A load as one step: the user actions it takes while it lasts are part of it.
  class LoadStep {
   public:
    explicit LoadStep(UndoHistory* history) : history_(history) {
      if (history_ == nullptr) return;
      history_->BeginStep(/*everyPage=*/true);
      ++history_->depth_;
    }
    ~LoadStep() {
      if (history_ != nullptr) --history_->depth_;
    }
    LoadStep(const LoadStep&) = delete;
    LoadStep& operator=(const LoadStep&) = delete;

   private:
    UndoHistory* history_;
  };

  void UserActionBegins(Dialog& dialog, int id, UserActionKind kind) override;
  void UserActionEnds() override { --depth_; }

 private:
  static constexpr std::size_t kMain = kPageCount;  // the main window's own lists
  static constexpr std::size_t kDialogCount = kPageCount + 1;

  struct ControlChange {
    std::size_t index;
    Control before, after;
    bool sameItems;  // the items are not kept: the live control's are the ones
  };
  struct DialogChange {
    std::size_t dialog;
    std::vector<ControlChange> controls;
    std::shared_ptr<const Page> before, after;  // the page's members; none for kMain
  };
  struct Step {
    std::vector<DialogChange> dialogs;
    const Device* deviceBefore = nullptr;  // both none: the device stayed
    const Device* deviceAfter = nullptr;
    std::optional<PageTab> tabBefore, tabAfter;
    bool ChangesConfiguration() const;
  };
  struct Kept {
    std::vector<Control> controls;
    std::shared_ptr<const Page> members;
  };

  static ControlChange MakeChange(std::size_t index, const Control& before, const Control& after);
  Dialog& DialogAt(std::size_t at);
  void Touch(Dialog& dialog);
  // What changed since the last look, made a step of its own or joined to the step before.
  void Commit();
  Step Changes();
  void Join(Step& into, Step&& later);
  void Apply(const Step& step, bool before);

  MainDialog& main_;
  SilentPrompter quiet_;                 // the kept pages' (they never act)
  std::array<Kept, kDialogCount> kept_;  // every dialog as at the last look
  const Device* keptDevice_ = nullptr;
  std::optional<PageTab> keptTab_;

  std::vector<Step> steps_;
  std::size_t position_ = 0;  // steps before it are done, from it on redoable
  bool open_ = false;         // a step has begun and is not yet looked at
  bool openEveryPage_ = false;
  std::bitset<kDialogCount> touched_;
  Dialog* typingDialog_ = nullptr;  // where typing or dragging goes on with the open step
  int typingId_ = 0;
  UserActionKind typingKind_ = UserActionKind::kType;
  int depth_ = 0;
};

}  // namespace megainit
