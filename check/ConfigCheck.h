// The configuration check: what the pages configure, held against the PORT page, the
// device's pins and each other, and the figures the pages show. Opt-in (megainit-cli
// check); it changes nothing in the configuration or the generated text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "check/ChipPins.h"

namespace megainit {

struct Finding {
  FindingLevel level = FindingLevel::kInfo;
  std::string code;                           // stable short name, e.g. "oc-pin-input"
  std::string page;                           // tab title of the page the finding is about
  int control = 0;                            // the control to look at, 0 for none
  std::string message;                        // in the interface's language
  std::optional<PortPin> pin = std::nullopt;  // the pin it is about, if one
};

// What the window shows of the check: the findings and the chip's pins, from one
// reading of the pages.
struct CheckReport {
  std::vector<Finding> findings;
  std::vector<ChipPin> pins;  // of the selected device's package, by pin number
};
CheckReport CheckWithPins(MainDialog& dialog);

std::vector<Finding> CheckConfiguration(MainDialog& dialog);
// The same for a configuration loaded from a file whose records of these pages were
// damaged: such a page shows its defaults, not the file's, so its own findings are left
// out and an error says that the page could not be checked.
std::vector<Finding> CheckConfiguration(MainDialog& dialog, const std::vector<PageId>& damaged);

// "error", "warning" or "info".
const char* FindingLevelName(FindingLevel level);

// LEVEL<TAB>CODE<TAB>PAGE<TAB>CONTROL-ID<TAB>MESSAGE
std::string FindingLine(const Finding& finding);

// 0 without errors and warnings, 3 with warnings only, 4 with an error.
int CheckExitStatus(const std::vector<Finding>& findings);

}  // namespace megainit
