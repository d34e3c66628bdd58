// Every message box and yes/no question the models raise goes through a Prompter:
// the window shows message boxes, the command line writes to stderr, tests record.
#pragma once

#include <string>

namespace megainit {

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  // True for Yes, false for No.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
};

// Shows nothing and answers every question No (benchmarks, fuzzing).
class SilentPrompter : public Prompter {
 public:
  void ShowMessage(const std::string&, const std::string&) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

// The complaint shown when a numeric edit does not hold a number.
inline constexpr const char* kNotANumberText = "请输入一个数字。";
inline constexpr const char* kNotANumberCaption = "megainit";

}  // namespace megainit
