// Benchmarks answer every question No and show nothing.
#pragma once

#include <string>

#include "core/Prompter.h"

namespace megainit {

class SilentPrompter : public Prompter {
 public:
  void ShowMessage(const std::string&, const std::string&) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

}  // namespace megainit
