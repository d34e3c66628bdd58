#include "cli/CheckCommand.h"

#include "check/ConfigCheck.h"

namespace megainit::cli {

int PrintFindings(MainDialog& dialog, std::ostream& out) {
  std::vector<Finding> findings = CheckConfiguration(dialog);
  for (const Finding& f : findings) out << FindingLine(f) << '\n';
  return CheckExitStatus(findings);
}

}  // namespace megainit::cli
