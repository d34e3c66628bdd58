#include "cli/CheckCommand.h"

#include "check/ConfigCheck.h"
#include "cli/JsonOutput.h"

namespace megainit::cli {

int PrintFindings(MainDialog& dialog, const std::vector<PageId>& damaged, OutputFormat format,
                  std::ostream& out) {
  std::vector<Finding> findings = CheckConfiguration(dialog, damaged);
  if (format == OutputFormat::kJson) {
    PrintFindingsJson(findings, out);
  } else {
    for (const Finding& f : findings) out << FindingLine(f) << '\n';
  }
  return CheckExitStatus(findings);
}

}  // namespace megainit::cli
