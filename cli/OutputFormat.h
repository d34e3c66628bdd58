// --format: how show and check print what they found, as text lines or one JSON document.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace megainit::cli {

enum class OutputFormat { kText, kJson };

inline void AddFormatOption(CLI::App& command, OutputFormat& format) {
  command
      .add_option_function<std::string>(
          "--format",
          [&format](const std::string& name) {
            format = name == "json" ? OutputFormat::kJson : OutputFormat::kText;
          },
          "text (the default) or json: one JSON document instead of the lines (its keys are "
          "listed in docs/json.md)")
      ->transform(CLI::IsMember({"text", "json"}, CLI::ignore_case));
}

}  // namespace megainit::cli
