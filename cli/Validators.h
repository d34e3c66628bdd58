// Checks shared by the options of every command.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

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
// refused instead. The name of the first such option among the arguments after the
// program's name (up to "--"), or nothing.
inline std::optional<std::string> EmptyAssignment(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
    const std::string& arg = args[i];
    if (arg.size() > 3 && arg.starts_with("--") && arg.ends_with('=')) {
      return arg.substr(0, arg.size() - 1);
    }
  }
  return std::nullopt;
}

}  // namespace megainit::cli
