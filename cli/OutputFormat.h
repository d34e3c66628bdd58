// --format: how show and check print what they found, as text lines or one JSON document.
#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <string>

namespace megainit::cli {

enum class OutputFormat { kText, kJson };

inline void AddFormatOption(CLI::App& command, OutputFormat& format) {
  command
      .add_option("--format", format,
                  "text (the default) or json: one JSON document instead of the lines "
                  "(its keys are listed in docs/json.md)")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, OutputFormat>{{"text", OutputFormat::kText},
                                              {"json", OutputFormat::kJson}},
          CLI::ignore_case));
}

}  // namespace megainit::cli
