/*
 * Declares the options that shape a configuration, then replays their values on a dialog in a
 * fixed order: crystal, device, compiler, ticked pages, and last the page actions as given. The
 * parser writes into the struct's own fields, so the object registered must still exist when the
 * command line is parsed and be the one applied afterwards. The first bad value ends the replay,
 * and the changes made before it stay in the dialog.
 */
#include "cli/ConfigOptions.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "cli/PageAction.h"
#include "cli/Validators.h"
#include "core/Format.h"

namespace megainit::cli {
namespace {

// As the list does it: the first item that begins with the text, case ignored.
bool PickListItem(MainDialog& dialog, int listId, const std::string& text, const char* what,
                  std::ostream& err) {
  // An option that was not given is empty and leaves the list's selection as it is.
  if (text.empty()) return true;
  const Control& list = dialog.Get(listId);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (StartsWithNoCase(list.items[i], text)) {
      // The first match wins, so the order of the items matters: in a list of M8, M16 and M32,
      // "m1" selects M16 and "m" selects M8.
      dialog.UserSelect(listId, static_cast<int>(i));
      return true;
    }
  }
  err << "megainit-cli: no " << what << " matches \"" << text << "\" (choose from:";
  for (const std::string& item : list.items) err << ' ' << item;
  err << ")\n";
  return false;
}

}  // namespace

void ConfigOptions::Register(CLI::App& command, bool withDialect) {
  command.add_option("--device", device, "device, as the device list selects it (M8, M16, M32)")
      ->check(NotEmpty());
  command.add_option("--xtal", xtal, "crystal in MHz, as the crystal list selects it (8.0000)")
      ->check(NotEmpty());
  if (withDialect) {
    command
        .add_option("--dialect", dialect,
                    "C dialect of the source: gcc, icc, or isr (avr-libc 2.x ISR() heads); not "
                    "stored in settings")
        ->check(CLI::IsMember({"gcc", "icc", "isr"}, CLI::ignore_case));
  }
  // One value per --use, its titles separated by commas: a settings file after it is
  // never taken for a title.
  command
      .add_option_function<std::vector<std::string>>(
          "--use",
          [this](const std::vector<std::string>& lists) {
            for (const std::string& list : lists) {
              for (std::size_t at = 0;;) {
                std::size_t comma = list.find(',', at);
                // For "A,B" the first turn adds "A" and moves to index 2. The second finds no
                // comma, and the huge count that npos gives makes substr take the rest, "B".
                use.push_back(list.substr(at, comma - at));
                if (comma == std::string::npos) break;
                at = comma + 1;
              }
            }
          },
          "pages to tick on the function-select page: tab titles, comma-separated")
      ->allow_extra_args(false)
      ->check(TitleList());
  command
      .add_option("--do", actions,
                  "a user's action on a page, applied in order after the other options: "
                  "'TITLE:select ID INDEX', 'TITLE:click ID', 'TITLE:type ID TEXT' or "
                  "'TITLE:slide ID POSITION' (ids as show prints them); 'undo' and 'redo' "
                  "take back and redo the steps of the actions before them, as the window's keys")
      ->allow_extra_args(false)
      ->check(NotEmpty());
}

bool ConfigOptions::IsrDialect() const {
  return EqualsNoCase(dialect, "isr");
}

bool ConfigOptions::Apply(MainDialog& dialog, std::ostream& err) const {
  if (!PickListItem(dialog, MainDialog::kCrystalList, xtal, "crystal", err)) return false;
  if (!PickListItem(dialog, MainDialog::kDeviceList, device, "device", err)) return false;
  // Both gcc and isr select index 0; IsrDialect tells them apart when the source is generated. A
  // command without --dialect keeps the default, gcc.
  dialog.Select(MainDialog::kCompilerList, EqualsNoCase(dialect, "icc") ? 1 : 0);
  for (const std::string& title : use) {
    int checkId = FunctionPage::CheckIdOfTitle(title);
    Page* page = dialog.PageByTitle(title);
    if (checkId == 0 || page == nullptr) {
      err << "megainit-cli: unknown page \"" << title << "\"\n";
      return false;
    }
    // Only an unticked box is clicked, so a page ticked by the settings file, or named twice,
    // stays ticked.
    if (!dialog.function().IsChecked(checkId)) dialog.function().UserClick(checkId);
  }
  // The history starts only if some action needs it, and after the lists and boxes are set, which
  // keeps those changes out of it.
  if (std::any_of(actions.begin(), actions.end(), IsHistoryAction)) dialog.StartUndoHistory();
  for (const std::string& text : actions) {
    PageAction action;
    std::string error;
    // Each action is parsed just before it is applied, so a malformed one is found only after the
    // earlier ones have changed the dialog.
    if (!ParsePageAction(text, action, error) || !ApplyPageAction(dialog, action, error)) {
      err << "megainit-cli: --do '" << text << "': " << error << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace megainit::cli
