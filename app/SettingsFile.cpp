#include "app/SettingsFile.h"

#include <array>
#include <system_error>

#include "app/MakeSettings.h"
#include "core/Format.h"
#include "settings/ConfigDirectory.h"
#include "settings/ProfileFile.h"
#include "settings/RecentFileList.h"

namespace megainit {
namespace {

constexpr std::array<SettingsRecordKey, 11> kWriteOrder{{
    {PageId::kAdc, MakeSettings::kAdc},
    {PageId::kExtInt, MakeSettings::kExtInt},
    {PageId::kPort, MakeSettings::kPort},
    {PageId::kSpi, MakeSettings::kSpi},
    {PageId::kTimer0, MakeSettings::kTimer0},
    {PageId::kTimer1, MakeSettings::kTimer1},
    {PageId::kTimer2, MakeSettings::kTimer2},
    {PageId::kWatchdog, MakeSettings::kWatchdog},
    {PageId::kComparator, MakeSettings::kComparator},
    {PageId::kTwi, MakeSettings::kTwi},
    {PageId::kUsart, MakeSettings::kUsart},
}};

// The write order with the comparator moved behind TWI and USART.
constexpr std::array<SettingsRecordKey, 11> kReadOrder = [] {
  std::array<SettingsRecordKey, 11> order{};
  std::size_t n = 0;
  for (const SettingsRecordKey& k : kWriteOrder) {
    if (k.page != PageId::kComparator) order[n++] = k;
  }
  for (const SettingsRecordKey& k : kWriteOrder) {
    if (k.page == PageId::kComparator) order[n++] = k;
  }
  return order;
}();

constexpr const char* kXtal = "xtal";
constexpr const char* kDevice = "device";
constexpr const char* kMake = "make";

const char* TitleOf(PageId id) {
  for (const PageRegistration& r : kPageRegistrations) {
    if (r.id == id) return r.title;
  }
  return "";
}

// Steps 1 and 2 of a load: the stored text selects a list item as the list's own
// select-by-text does, and the list's change runs as if the user had picked it.
void ApplyListText(MainDialog& dialog, const IniDocument& ini, const char* key, int listId,
                   const char* what, LoadReport& report) {
  std::string text = ini.GetString(kSettingsSection, key, "", kSettingsTextLimit);
  if (text.empty()) {
    report.warnings.push_back(Format("\"%s\" is missing or empty; the %s stays %s", key, what,
                                     dialog.SelectedText(listId).c_str()));
    return;
  }
  int index = dialog.SelectString(listId, text);
  if (index < 0) {
    report.warnings.push_back(Format("\"%s\" is \"%s\", which matches no %s; the %s stays %s", key,
                                     text.c_str(), what, what,
                                     dialog.SelectedText(listId).c_str()));
    return;
  }
  dialog.UserSelect(listId, index);
}

}  // namespace

std::span<const SettingsRecordKey> SettingsRecordsInWriteOrder() {
  return kWriteOrder;
}
std::span<const SettingsRecordKey> SettingsRecordsInReadOrder() {
  return kReadOrder;
}

void WriteSettings(MainDialog& dialog, IniDocument& ini) {
  ini.SetString(kSettingsSection, kXtal, dialog.SelectedText(MainDialog::kCrystalList));
  ini.SetString(kSettingsSection, kDevice, dialog.SelectedText(MainDialog::kDeviceList));
  ini.SetStruct(kSettingsSection, kMake, dialog.function().GetSettings().Pack());
  for (const SettingsRecordKey& k : kWriteOrder) {
    Page& page = dialog.page(k.page);
    if (page.SettingsKey().empty()) continue;
    ini.SetStruct(kSettingsSection, page.SettingsKey(), page.SettingsRecord());
  }
}

bool SaveSettings(MainDialog& dialog, const std::filesystem::path& path, std::string* error) {
  ProfileFile file(path);
  WriteSettings(dialog, file.document());
  return file.Commit(error);
}

LoadReport LoadSettings(MainDialog& dialog, const IniDocument& ini) {
  LoadReport report;
  report.fileRead = true;
  ApplyListText(dialog, ini, kXtal, MainDialog::kCrystalList, "crystal", report);
  ApplyListText(dialog, ini, kDevice, MainDialog::kDeviceList, "device", report);

  RecordRead make = ini.GetStruct(kSettingsSection, kMake, MakeSettings::kSize);
  if (!make.ok()) {
    report.makeError = Format("\"make\": %s", DescribeFailure(make, MakeSettings::kSize).c_str());
    return report;
  }
  MakeSettings inUse = MakeSettings::Unpack(make.bytes);
  dialog.function().SetSettings(inUse);
  report.makeApplied = true;

  for (const SettingsRecordKey& k : kReadOrder) {
    if (!inUse.InUse(k.makeField)) continue;
    Page& page = dialog.page(k.page);
    std::string_view key = page.SettingsKey();
    if (key.empty()) {
      report.warnings.push_back(
          Format("the page \"%s\" is not available in this version; its settings were ignored",
                 TitleOf(k.page)));
      continue;
    }
    RecordRead record = ini.GetStruct(kSettingsSection, key, page.SettingsSize());
    if (!record.ok()) {
      report.warnings.push_back(Format("\"%.*s\" was ignored: %s; the page \"%s\" keeps its values",
                                       static_cast<int>(key.size()), key.data(),
                                       DescribeFailure(record, page.SettingsSize()).c_str(),
                                       TitleOf(k.page)));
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
    return report;
  }
  return LoadSettings(dialog, file.document());
}

LoadReport LoadSettingsFromDialog(MainDialog& dialog, const std::filesystem::path& path) {
  dialog.SetLoading(true);
  dialog.tab().HidePage(MainDialog::kCodeTitle);
  LoadReport report = LoadSettings(dialog, path);
  dialog.tab().ShowPage(MainDialog::kCodeTitle);
  dialog.tab().SelectTab(0);
  dialog.code().SetCodeText("");
  dialog.SetLoading(false);
  return report;
}

void SaveLastConfiguration(MainDialog& dialog) {
  std::filesystem::path directory = dialog.ConfigDirectory();
  if (directory.empty()) directory = DefaultConfigDirectory();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  std::filesystem::path path = directory / kLastConfigFileName;
  SaveSettings(dialog, path);
  RecentFileList(directory / RecentFileList::kFileName).AddLastConfigToRecentList(path.string());
}

}  // namespace megainit
