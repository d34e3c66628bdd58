#include "cli/SettingsInput.h"

#include "app/SettingsFile.h"

namespace megainit::cli {

bool LoadSettingsFile(MainDialog& dialog, const std::string& path, std::ostream& err) {
  LoadReport report = LoadSettingsFromDialog(dialog, path);
  if (!report.fileRead) {
    err << "megainit-cli: cannot read \"" << path << "\": " << report.fileError << '\n';
    return false;
  }
  for (const std::string& warning : report.warnings) {
    err << "megainit-cli: warning: \"" << path << "\": " << warning << '\n';
  }
  if (!report.makeApplied) {
    err << "megainit-cli: \"" << path << "\" is not a usable settings file: " << report.makeError
        << "; no page settings were applied\n";
    return false;
  }
  return true;
}

}  // namespace megainit::cli
