// A Prompter for tests: records every message and question, answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Prompter.h"

namespace megainit::test {

class RecordingPrompter : public Prompter {
 public:
  struct Entry {
    std::string text;
    std::string caption;
    bool question = false;
  };

  void ShowMessage(const std::string& text, const std::string& caption) override {
    entries.push_back({text, caption, false});
  }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    entries.push_back({text, caption, true});
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<Entry> entries;
  std::deque<bool> answers;  // answers to the next questions; No when empty
};

}  // namespace megainit::test
