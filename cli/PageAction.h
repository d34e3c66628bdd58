// A user's action on a page, given on the command line as --do 'TITLE:ACTION ID [VALUE]'
// (ACTION select, click, type or slide; the control ids are those `show` prints) and
// applied exactly as the user's action in the window; or --do undo and --do redo, which
// act as the window's keys on the steps of the --do actions before them.
#pragma once

#include <string>

#include "app/MainDialog.h"

namespace megainit::cli {

struct PageAction {
  std::string title;   // empty for undo and redo
  std::string action;  // select, click, type, slide, undo or redo
  int id = 0;
  std::string value;  // select: the item index; type: the text; slide: the position
};

// "undo" and "redo": they need the window's undo history (MainDialog::StartUndoHistory).
bool IsHistoryAction(const std::string& text);

// False, with the reason in error, when the text is not of that form.
bool ParsePageAction(const std::string& text, PageAction& action, std::string& error);

// False, with the reason in error, when the window would not let the user do it: no
// such page or tab, no such control, the wrong kind of control for the action, a
// disabled control, a read-only edit, an item or position out of range.
bool ApplyPageAction(MainDialog& dialog, const PageAction& action, std::string& error);

}  // namespace megainit::cli
