/*
 * Moves the whole configuration between the main dialog and a settings document: crystal, device,
 * the "make" record of pages in use, then one record a page. WriteSettings fills a document and
 * SaveSettings commits it to a file. LoadSettings goes the other way, applying what it can and
 * noting the rest in a LoadReport. LoadSettingsFromDialog wraps a load in the tab and code view
 * changes the window needs, and SaveLastConfiguration saves to a fixed file name in the
 * configuration directory.
 */
#include "app/SettingsFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "app/MakeSettings.h"
#include "core/Format.h"
#include "platform/ConfigDirectory.h"
#include "settings/ProfileFile.h"
#include "settings/RecentFileList.h"

namespace megainit {
namespace {

constexpr const char* kXtal = "xtal";
constexpr const char* kDevice = "device";
constexpr const char* kMake = "make";

// A stored crystal or device text selects a list item as the list's own
// select-by-text does, and the list's change runs as if the user had picked it.
bool ApplyListText(MainDialog& dialog, const IniDocument& ini, const char* key, int listId,
                   const char* what, LoadReport& report) {
  // The empty default makes a missing key and an empty value take the same path below.
  std::string text = ini.GetString(kSettingsSection, key, "", kSettingsTextLimit);
  if (text.empty()) {
    report.warnings.push_back(Format("\"%s\" is missing or empty; the %s stays %s", key, what,
                                     dialog.SelectedText(listId).c_str()));
    return false;
  }
  int index = dialog.SelectString(listId, text);
  if (index < 0) {
    report.warnings.push_back(Format("\"%s\" is \"%s\", which matches no %s; the %s stays %s", key,
                                     text.c_str(), what, what,
                                     dialog.SelectedText(listId).c_str()));
    return false;
  }
  // Runs even when the text selects the item already selected, so the change is handled on each
  // load.
  dialog.UserSelect(listId, index);
  return true;
}

// A file without any of the three keys every saved file holds is no settings file: an
// empty one, a binary one (a picture renamed .avr) or a text of another kind.
LoadReport::NotSettings WhyNoSettings(const IniDocument& ini) {
  // One of the three keys is enough, so a damaged settings file is still reported on key by key.
  for (const char* key : {kXtal, kDevice, kMake}) {
    if (ini.Has(kSettingsSection, key)) return LoadReport::NotSettings::kNo;
  }
  std::string bytes = ini.Serialize();
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
    return LoadReport::NotSettings::kEmpty;
  }
  bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
    // Where plain char is signed, bytes from 0x80 up would be negative and count as below 0x20;
    // the cast keeps Chinese text from being taken for binary.
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\r' && c != '\n';
  });
  return binary ? LoadReport::NotSettings::kBinary : LoadReport::NotSettings::kNoKeys;
}

}  // namespace

void WriteSettings(MainDialog& dialog, IniDocument& ini) {
  ini.SetString(kSettingsSection, kXtal, dialog.SelectedText(MainDialog::kCrystalList));
  ini.SetString(kSettingsSection, kDevice, dialog.SelectedText(MainDialog::kDeviceList));
  ini.SetStruct(kSettingsSection, kMake, dialog.function().GetSettings().Pack());
  // Pages are written whether or not they are in use, so the settings of an unticked page are kept
  // in the file too.
  for (PageId id : SettingsWriteOrder()) {
    ini.SetStruct(kSettingsSection, RowOf(id).settingsKey, dialog.SavedRecord(id));
  }
}

bool SaveSettings(MainDialog& dialog, const std::filesystem::path& path, std::string* error) {
  ProfileFile file(path, ProfileFile::Purpose::kEdit);
  WriteSettings(dialog, file.document());
  // The result is that of the commit; WriteSettings itself only changes the document.
  return file.Commit(error);
}

LoadReport LoadSettings(MainDialog& dialog, const IniDocument& ini) {
  LoadReport report;
  report.fileRead = true;
  // Only reported: loading goes on, and the missing keys then lead to their own warnings and to
  // makeError.
  report.notSettings = WhyNoSettings(ini);
  report.crystalApplied =
      ApplyListText(dialog, ini, kXtal, MainDialog::kCrystalList, "crystal", report);
  report.deviceApplied =
      ApplyListText(dialog, ini, kDevice, MainDialog::kDeviceList, "device", report);

  // Read before the page records because it decides which of them count. If it fails, no page
  // record is applied, but a crystal or device already selected above stays selected.
  RecordRead make = ini.GetStruct(kSettingsSection, kMake, MakeSettings::kSize);
  if (!make.ok()) {
    report.makeError = Format("\"make\": %s", DescribeFailure(make, MakeSettings::kSize).c_str());
    return report;
  }
  MakeSettings inUse = MakeSettings::Unpack(make.bytes);
  dialog.function().SetSettings(inUse);
  report.makeApplied = true;

  for (PageId id : SettingsReadOrder()) {
    const PageRow& row = RowOf(id);
    // The record of a page not in use is not even looked at, so a broken one gives no warning. The
    // cast relies on the read order holding only rows with a makeField, as kNoMakeField (-1) would
    // become a huge index.
    if (!inUse.InUse(static_cast<std::size_t>(row.makeField))) continue;
    Page& page = dialog.page(id);
    std::string_view key = row.settingsKey;
    // The page itself states the size its record must have, so it is fetched before the record is
    // read.
    RecordRead record = ini.GetStruct(kSettingsSection, key, page.SettingsSize());
    if (!record.ok()) {
      report.ignoredRecords.push_back(id);
      report.warnings.push_back(Format("\"%.*s\" was ignored: %s; the page \"%s\" keeps its values",
                                       static_cast<int>(key.size()), key.data(),
                                       DescribeFailure(record, page.SettingsSize()).c_str(),
                                       row.title));
      // One bad record costs only its own page; the later ones are still read.
      continue;
    }
    page.ApplySettingsRecord(record.bytes);
  }
  return report;
}

LoadReport LoadSettings(MainDialog& dialog, const std::filesystem::path& path) {
  ProfileFile file(path);
  if (file.state() != ProfileFile::State::kRead) {
    LoadReport report;
    report.fileError = file.error();
    // Lets the caller tell a file that is not there from one that could not be read.
    report.fileMissing = file.state() == ProfileFile::State::kMissing;
    return report;
  }
  return LoadSettings(dialog, file.document());
}

LoadReport LoadSettingsFromDialog(MainDialog& dialog, const std::filesystem::path& path) {
  dialog.SetLoading(true);
  // Taken away first and shown again after the load: ShowPage puts a new tab behind those already
  // shown, so the code view ends up last, after the tabs the load added.
  dialog.tab().HidePage(RowOf(PageId::kCode).title);
  LoadReport report = LoadSettings(dialog, path);
  dialog.tab().ShowPage(RowOf(PageId::kCode).title);
  dialog.tab().SelectTab(0);
  // The code shown belonged to the configuration before the load; it is cleared even when the load
  // failed.
  dialog.code().SetCodeText("");
  dialog.SetLoading(false);
  return report;
}

void SaveLastConfiguration(MainDialog& dialog) {
  std::filesystem::path directory = dialog.ConfigDirectory();
  if (directory.empty()) directory = DefaultConfigDirectory();
  std::error_code ec;
  // With ec given, a failure does not throw, and a directory that already exists is no error.
  std::filesystem::create_directories(directory, ec);
  std::filesystem::path path = directory / kLastConfigFileName;
  SaveSettings(dialog, path);
  RecentFileList(directory / RecentFileList::kFileName).AddLastConfigToRecentList(path.string());
}

}  // namespace megainit
