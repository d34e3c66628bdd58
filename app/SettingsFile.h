// A whole configuration in a ".avr" settings file (section "param"): the crystal and
// device texts, the function-select record "make" and the record of every page that has
// one. The compiler choice is not stored.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "settings/IniDocument.h"

namespace megainit {

inline constexpr const char* kSettingsSection = "param";
inline constexpr const char* kLastConfigFileName = "last config.avr";
// How many bytes of the crystal and device texts are read.
inline constexpr std::size_t kSettingsTextLimit = 49;

// What a load applied and what it left out, and why: the save/load list tells the user
// when a load is not complete, the command line prints it.
struct LoadReport {
  // Why a file that was read holds no settings at all; nothing was applied from it.
  enum class NotSettings { kNo, kEmpty, kBinary, kNoKeys };

  bool fileRead = false;
  std::string fileError;  // why the file could not be read
  bool fileMissing = false;
  NotSettings notSettings = NotSettings::kNo;
  bool crystalApplied = false;
  bool deviceApplied = false;
  bool makeApplied = false;
  std::string makeError;               // why "make" failed: the rest of the file was ignored
  std::vector<std::string> warnings;   // what else was ignored, and why
  std::vector<PageId> ignoredRecords;  // pages in use whose record was damaged

  bool Complete() const { return fileRead && makeApplied && warnings.empty(); }
};

// Writes the configuration into the file, keeping every other line of it. False, with
// the reason in error, when the file cannot be written.
bool SaveSettings(MainDialog& dialog, const std::filesystem::path& path,
                  std::string* error = nullptr);
void WriteSettings(MainDialog& dialog, IniDocument& ini);

// Applies a settings file: crystal, device, "make" (tabs follow it), then the records
// of the pages in use. A damaged record is skipped; a damaged "make" stops the load.
LoadReport LoadSettings(MainDialog& dialog, const std::filesystem::path& path);
LoadReport LoadSettings(MainDialog& dialog, const IniDocument& ini);

// Loading as the load dialog does it: the code view tab is taken out while the pages
// change and put back last, the first tab is selected and the code view emptied.
LoadReport LoadSettingsFromDialog(MainDialog& dialog, const std::filesystem::path& path);

// The close sequence's saving: "last config.avr" in the configuration directory, then
// its path first in path.ini there.
void SaveLastConfiguration(MainDialog& dialog);

}  // namespace megainit
