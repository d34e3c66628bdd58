// megainit-cli show: what the pages display, one control a line.
//
//   [TITLE]                                  a page, then its controls in page order
//   ID <TAB> KIND <TAB> TEXT <TAB> VALUE <TAB> ENABLED
//
// KIND is list, edit, check, radio, slider or label. TEXT is what the control shows: a
// list's selected item (empty for none), an edit's or label's text, a box's caption, a
// slider's position. VALUE is a list's selected index (-1 for none), 1 or 0 for a
// ticked or clear box, "MIN..MAX" for a slider and "-" otherwise. ENABLED is 1 or 0.
// In TEXT a backslash, TAB, CR and LF are written \\, \t, \r and \n.
#pragma once

#include <ostream>
#include <string>

#include "core/Dialog.h"

namespace megainit::cli {

extern const char* const kShowFormatHelp;

// The text of a control as show writes it: backslash, TAB, CR and LF escaped.
std::string EscapeShownText(const std::string& text);

void ShowPage(const std::string& title, const Dialog& page, std::ostream& out);

}  // namespace megainit::cli
