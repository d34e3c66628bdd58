// Checks shared by the options of every command.
#pragma once

#include <CLI/CLI.hpp>

namespace megainit::cli {

// An empty text names nothing: no file, no list item, no page.
inline CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& value) { return value.empty() ? std::string("the value is empty") : ""; }, "",
      "NOT_EMPTY");
}

// Titles separated by commas, none of them empty.
inline CLI::Validator TitleList() {
  return CLI::Validator(
      [](std::string& value) {
        if (value.empty()) return std::string("the value is empty");
        if (value.front() == ',' || value.back() == ',' || value.find(",,") != std::string::npos) {
          return "an empty title in \"" + value + "\"";
        }
        return std::string();
      },
      "", "TITLES");
}

// "--name=" with nothing after it would take the next argument for its value; it is
// refused instead. Returns the first such argument (before "--"), or nullptr.
inline const std::string* EmptyAssignment(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg.size() > 3 && arg.starts_with("--") && arg.ends_with('=')) return &arg;
  }
  return nullptr;
}

}  // namespace megainit::cli
