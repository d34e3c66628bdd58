/*
 * Keeps paths under numbered keys, the most recent first. The static functions do the work on a
 * document in memory; the others open the file around them and, for a change, hold its lock and
 * commit.
 */
#include "settings/RecentFileList.h"

#include <algorithm>

#include "core/Format.h"
#include "settings/ProfileFile.h"

namespace megainit {
namespace {

std::string Key(std::size_t i) {
  return Format("%zu", i);
}

}  // namespace

std::vector<std::string> RecentFileList::LoadRecentList(const IniDocument& ini) {
  std::vector<std::string> entries;
  for (std::size_t i = 0;; ++i) {
    // The fallback equals the end mark, so a missing key and a stored "NoFile" end the list by the
    // same test.
    std::string value = ini.GetString(kSection, Key(i), "NoFile", kPathLimit);
    if (value == "NoFile") break;
    entries.push_back(std::move(value));
  }
  return entries;
}

void RecentFileList::SaveRecentList(IniDocument& ini, const std::string& chosen,
                                    const std::vector<std::string>& recent) {
  ini.SetString(kSection, Key(0), chosen);
  // With 12 recent entries, keys "1" to "10" are written and the last two entries are left out;
  // higher keys keep their old values.
  std::size_t count = std::min(recent.size(), kMaxSaved);
  for (std::size_t i = 0; i < count; ++i) ini.SetString(kSection, Key(i + 1), recent[i]);
}

void RecentFileList::AddLastConfigToRecentList(IniDocument& ini, const std::string& path) {
  // Each key is read before it is written: n never passes i.
  std::string pending = path;
  // pending is the entry waiting for key n. With A, B, C stored and B as path, key 0 gets B, B's
  // old place is skipped, key 1 gets A and, after the loop, key 2 gets C.
  std::size_t n = 0;
  for (std::size_t i = 0;; ++i) {
    std::string value = ini.GetString(kSection, Key(i), "", kPathLimit);
    if (value.empty()) break;
    if (EqualsNoCase(value, path)) continue;
    ini.SetString(kSection, Key(n), pending);
    ++n;
    pending = std::move(value);
  }
  // One entry is still waiting here; for an empty list it is path itself, written to key "0".
  ini.SetString(kSection, Key(n), pending);
}

std::vector<std::string> RecentFileList::LoadRecentList() const {
  // The temporary file object lives until the full expression ends, so its document outlasts the
  // call that reads it.
  return LoadRecentList(ProfileFile(file_).document());
}

bool RecentFileList::SaveRecentList(const std::string& chosen,
                                    const std::vector<std::string>& recent) const {
  ProfileFile file(file_, ProfileFile::Purpose::kEdit);
  SaveRecentList(file.document(), chosen, recent);
  return file.Commit();
}

bool RecentFileList::AddLastConfigToRecentList(const std::string& path) const {
  ProfileFile file(file_, ProfileFile::Purpose::kEdit);
  AddLastConfigToRecentList(file.document(), path);
  return file.Commit();
}

}  // namespace megainit
