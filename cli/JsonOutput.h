// The JSON documents of show and check: the same content as their text lines, with keys
// that scripts can rely on (docs/json.md).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "check/ConfigCheck.h"
#include "core/Dialog.h"

namespace megainit::cli {

struct ShownPage {
  std::string title;
  const Dialog* page = nullptr;
};

void PrintPagesJson(const std::vector<ShownPage>& pages, std::ostream& out);
void PrintFindingsJson(const std::vector<Finding>& findings, std::ostream& out);

}  // namespace megainit::cli
