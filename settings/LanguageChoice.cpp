/*
 * Keeps one language code under a fixed section and key, and settles which of three sources
 * decides the window's language. Loading and saving each open the file afresh, so no value is
 * cached between calls.
 */
#include "settings/LanguageChoice.h"

#include <string>

#include "settings/ProfileFile.h"

namespace megainit {
namespace {

constexpr const char* kSection = "Interface";
constexpr const char* kKey = "Language";

}  // namespace

std::optional<Language> LanguageChoice::Load() const {
  const ProfileFile file(file_);
  std::optional<std::string_view> value = file.document().Find(kSection, kKey);
  return value ? ParseLanguage(*value) : std::nullopt;
}

bool LanguageChoice::Save(Language language) const {
  // Opened for an edit, so the file stays locked from its reading until the commit is done.
  ProfileFile file(file_, ProfileFile::Purpose::kEdit);
  file.document().SetString(kSection, kKey, LanguageCode(language));
  return file.Commit();
}

Language WindowLanguage(std::optional<Language> commandLine, std::optional<Language> chosen,
                        Language system) {
  return commandLine.value_or(chosen.value_or(system));
}

}  // namespace megainit
