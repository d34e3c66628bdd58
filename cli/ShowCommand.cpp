/*
 * Prints the state of the dialog's pages, each control as one TAB-separated line or everything as
 * one JSON document. Run prepares the dialog, collects titles and page pointers in one list and
 * hands that list to either printer, so the choice of pages and the choice of format stay
 * independent. The pointers come from the dialog behind Run's local window and must not be kept
 * after it returns.
 */
#include "cli/ShowCommand.h"

#include <CLI/CLI.hpp>

#include "app/AppEnglish.h"
#include "cli/JsonOutput.h"
#include "cli/StreamPrompter.h"
#include "cli/Validators.h"

namespace megainit::cli {
namespace {

std::string ValueOf(const Control& c) {
  switch (c.kind) {
    case ControlKind::ListBox:
      return std::to_string(c.selection);
    case ControlKind::CheckBox:
      return c.checked ? "1" : "0";
    case ControlKind::Slider:
      // The position is already in the TEXT column, so VALUE carries the limits: 0 and 255 give
      // "0..255".
      return std::to_string(c.minimum) + ".." + std::to_string(c.maximum);
    default:
      return "-";
  }
}

}  // namespace

std::string ShownKind(const Control& c) {
  // Radio buttons have no kind of their own: they are check boxes with a nonzero radioGroup.
  if (c.kind == ControlKind::CheckBox && c.radioGroup != 0) return "radio";
  return ControlKindName(c.kind);
}

std::string ShownText(const Control& c) {
  switch (c.kind) {
    case ControlKind::ListBox:
      if (c.editable) return c.text;  // what the user typed, which need not be an item
      // A selection of -1, or one past the end of items, is shown as an empty text.
      return c.selection >= 0 && static_cast<std::size_t>(c.selection) < c.items.size()
                 ? c.items[static_cast<std::size_t>(c.selection)]
                 : std::string();
    case ControlKind::Slider:
      return std::to_string(c.position);
    default:
      return c.text;
  }
}

const char* const kShowFormatHelp =
    "Output: for each page a line [TITLE], then one line per control:\n"
    "  ID<TAB>KIND<TAB>TEXT<TAB>VALUE<TAB>ENABLED\n"
    "KIND: list, edit, check, radio, slider, label. TEXT: what the control shows (a list's\n"
    "selected item, or the text in its edit for a list the user can type into; an edit's\n"
    "or label's text, a box's caption, a slider's position), with backslash, TAB, CR and\n"
    "LF written as \\\\, \\t, \\r, \\n. VALUE: a list's selected index\n"
    "(-1 for none), 1/0 for a ticked/clear box, MIN..MAX for a slider, - otherwise.\n"
    "ENABLED: 1 or 0. Without --page every tab is shown, in tab order.";

// Keeps each control on one line with a fixed number of TABs. Escaping the backslash as well makes
// this reversible: a real TAB becomes \t, while a typed backslash followed by t becomes \\t.
std::string EscapeShownText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void ShowPage(const std::string& title, const Dialog& page, std::ostream& out) {
  out << '[' << TitleText(title.c_str()) << "]\n";
  for (const Control& c : page.Controls()) {
    out << c.id << '\t' << ShownKind(c) << '\t' << EscapeShownText(ShownText(c)) << '\t'
        << ValueOf(c) << '\t' << (c.enabled ? '1' : '0') << '\n';
  }
}

CLI::App& ShowCommand::Register(CLI::App& app) {
  CLI::App* command = app.add_subcommand("show", "print what every page displays");
  AddSettingsArgument(*command);
  command->add_option("--page", title_, "only the page with this tab title")->check(NotEmpty());
  config_.Register(*command, /*withDialect=*/false);
  AddFormatOption(*command, format_);
  command->footer(kShowFormatHelp);
  return *command;
}

int ShowCommand::Run(std::ostream& out, std::ostream& err) {
  StreamPrompter prompter(err);
  CommandWindow window(prompter);
  MainDialog& dialog = *window;
  if (int status = Prepare(dialog, err)) return status;
  std::vector<ShownPage> pages;
  if (!title_.empty()) {
    Page* page = dialog.PageByTitle(title_);
    if (page == nullptr) {
      err << "megainit-cli: unknown page \"" << title_ << "\" (choose from:";
      for (const PageRow& row : kPageTable) err << ' ' << TitleText(row.title);
      err << ")\n";
      return 2;
    }
    // Shows the title from the page table instead of the text given with --page. The row is used
    // without a null check, which relies on every title PageByTitle finds having a row too.
    pages.push_back({FindRowByTitle(title_)->title, page});
  } else {
    for (const std::string& tab : dialog.tab().TabTitles()) {
      pages.push_back({tab, dialog.PageByTitle(tab)});
    }
  }
  if (format_ == OutputFormat::kJson) {
    PrintPagesJson(pages, out);
  } else {
    for (const ShownPage& p : pages) ShowPage(p.title, *p.page, out);
  }
  // Output that could not be written fully turns into status 1, even though the pages were found.
  return Flushed(out, err) ? 0 : 1;
}

}  // namespace megainit::cli
