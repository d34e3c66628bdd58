// Any bytes as an INI file: reading never fails, writing the document back and reading
// it again finds the same values, and a value written is the value read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/IniDocument.h"
#include "settings/RecentFileList.h"

namespace {

using megainit::IniDocument;

constexpr std::string_view kKeys[] = {"xtal", "device", "make", "port", "int", "0", "1", "2"};
constexpr std::string_view kSections[] = {"param", "SaveFile"};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckSameReads(const IniDocument& a, const IniDocument& b) {
  for (std::string_view section : kSections) {
    for (std::string_view key : kKeys) {
      Check(a.Find(section, key) == b.Find(section, key));
      Check(a.GetString(section, key, "none", 49) == b.GetString(section, key, "none", 49));
      Check(a.GetStruct(section, key, 72).status == b.GetStruct(section, key, 72).status);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniDocument doc = IniDocument::Parse(bytes);
  std::string text = doc.Serialize();
  IniDocument again = IniDocument::Parse(text);
  CheckSameReads(doc, again);
  Check(again.Serialize() == text);

  // Writes land where the next read finds them, whatever the file held.
  const std::uint8_t record[] = {0x12, 0x34, 0x00, 0xFF};
  doc.SetString("param", "xtal", "8.0000");
  doc.SetStruct("param", "port", record);
  megainit::RecentFileList::AddLastConfigToRecentList(doc, "/home/u/last config.avr");
  IniDocument written = IniDocument::Parse(doc.Serialize());
  Check(written.GetString("param", "xtal", "", 49) == "8.0000");
  megainit::RecordRead read = written.GetStruct("param", "port", sizeof record);
  Check(read.ok() && read.bytes == megainit::Bytes(record, record + sizeof record));
  Check(megainit::RecentFileList::LoadRecentList(written).at(0) == "/home/u/last config.avr");
  return 0;
}
