/*
 * Loads a settings file into the dialog and turns the load report into messages on err and one
 * outcome, with an unreadable file tested before an unusable one.
 */
#include "cli/SettingsInput.h"

#include "app/SettingsFile.h"

namespace megainit::cli {

LoadOutcome LoadSettingsFile(MainDialog& dialog, const std::string& path, std::ostream& err,
                             std::vector<PageId>* ignored) {
  LoadReport report = LoadSettingsFromDialog(dialog, path);
  // Assigned before the early returns, so the caller's list is replaced even when loading fails.
  if (ignored != nullptr) *ignored = report.ignoredRecords;
  if (!report.fileRead) {
    err << "megainit-cli: cannot read \"" << path << "\": " << report.fileError << '\n';
    return LoadOutcome::kUnreadable;
  }
  for (const std::string& warning : report.warnings) {
    err << "megainit-cli: warning: \"" << path << "\": " << warning << '\n';
  }
  if (!report.makeApplied) {
    err << "megainit-cli: \"" << path << "\" is not a usable settings file: " << report.makeError
        << "; no page settings were applied\n";
    return LoadOutcome::kNotUsable;
  }
  return LoadOutcome::kLoaded;
}

}  // namespace megainit::cli
