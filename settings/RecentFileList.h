// The recently used settings files: section "SaveFile" of path.ini, keys "0", "1", ...
// holding full paths, "0" the most recent. The list ends at the first missing key; keys
// are never deleted, so keys past the end of a shorter list can survive.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "settings/IniDocument.h"

namespace megainit {

class RecentFileList {
 public:
  static constexpr const char* kFileName = "path.ini";
  static constexpr const char* kSection = "SaveFile";
  // How many bytes of a path are read. The Windows program reads 259 (MAX_PATH); paths
  // here can be longer, and a cut path would be written back cut at the next close.
  static constexpr std::size_t kPathLimit = 4095;
  // The most entries the file dialog writes below the chosen file.
  static constexpr std::size_t kMaxSaved = 10;

  explicit RecentFileList(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }

  // The entries, from key "0" up to the first missing key or the value "NoFile".
  std::vector<std::string> LoadRecentList() const;
  // Key "0" = chosen, then keys "1".."10" = the first ten of recent.
  bool SaveRecentList(const std::string& chosen, const std::vector<std::string>& recent) const;
  // On close: path first, then every earlier entry but path, in their old order.
  bool AddLastConfigToRecentList(const std::string& path) const;

  // The same on a document in memory.
  static std::vector<std::string> LoadRecentList(const IniDocument& ini);
  static void SaveRecentList(IniDocument& ini, const std::string& chosen,
                             const std::vector<std::string>& recent);
  static void AddLastConfigToRecentList(IniDocument& ini, const std::string& path);

 private:
  std::filesystem::path file_;
};

}  // namespace megainit
