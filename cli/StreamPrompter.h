// The command line's message boxes: printed to stderr; every question answered No.
#pragma once

#include <ostream>

#include "core/Prompter.h"

namespace megainit::cli {

class StreamPrompter : public Prompter {
 public:
  explicit StreamPrompter(std::ostream& err) : err_(err) {}

  void ShowMessage(const std::string& text, const std::string& caption) override {
    err_ << caption << ": " << text << '\n';
  }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    err_ << caption << ": " << text << '\n';
    asked_ = true;
    return false;
  }
  bool Asked() const { return asked_; }

 private:
  std::ostream& err_;
  bool asked_ = false;
};

}  // namespace megainit::cli
