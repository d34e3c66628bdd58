// The window's language as the user chose it in the window: key "Language" ("zh" or "en")
// of section "Interface" in language.ini in the configuration directory. It is the user's,
// not a configuration's, so it never goes into a settings file.
#pragma once

#include <filesystem>
#include <optional>

#include "core/Language.h"

namespace megainit {

class LanguageChoice {
 public:
  static constexpr const char* kFileName = "language.ini";

  explicit LanguageChoice(const std::filesystem::path& configDirectory)
      : file_(configDirectory / kFileName) {}

  // None when the user never chose, or the file holds no language.
  std::optional<Language> Load() const;
  bool Save(Language language) const;

 private:
  std::filesystem::path file_;
};

// The window's language: the command line's, else the user's choice, else the system's.
Language WindowLanguage(std::optional<Language> commandLine, std::optional<Language> chosen,
                        Language system);

}  // namespace megainit
