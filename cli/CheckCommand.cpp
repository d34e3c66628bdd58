#include "cli/CheckCommand.h"

#include "check/ConfigCheck.h"

namespace megainit::cli {

int PrintFindings(MainDialog& dialog, const std::vector<PageId>& damaged, std::ostream& out) {
  std::vector<Finding> findings = CheckConfiguration(dialog, damaged);
  for (const Finding& f : findings) out << FindingLine(f) << '\n';
  return CheckExitStatus(findings);
}

}  // namespace megainit::cli
