// megainit-cli show: what the pages display, one control a line (kShowFormatHelp gives
// the exact format; docs/settings.md has it too).
#pragma once

#include <ostream>
#include <string>

#include "cli/Command.h"
#include "cli/OutputFormat.h"
#include "core/Dialog.h"

namespace megainit::cli {

extern const char* const kShowFormatHelp;

// The text of a control as show writes it: backslash, TAB, CR and LF escaped.
std::string EscapeShownText(const std::string& text);

// A control's KIND and TEXT as show writes them (TEXT before escaping).
std::string ShownKind(const Control& control);
std::string ShownText(const Control& control);

void ShowPage(const std::string& title, const Dialog& page, std::ostream& out);

class ShowCommand : public ConfigurationCommand {
 public:
  CLI::App& Register(CLI::App& app) override;
  int Run(std::ostream& out, std::ostream& err) override;

 private:
  std::string title_;  // --page; empty: every tab
  OutputFormat format_ = OutputFormat::kText;
};

}  // namespace megainit::cli
