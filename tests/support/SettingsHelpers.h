// Helpers for tests that save and load settings files.
#pragma once

#include <string>

#include "app/MainDialog.h"
#include "app/MakeSettings.h"
#include "app/SettingsFile.h"
#include "settings/IniDocument.h"

namespace megainit::test {

// The file a window's configuration saves to, as text.
inline std::string Saved(MainDialog& dialog) {
  IniDocument ini;
  WriteSettings(dialog, ini);
  return ini.Serialize();
}

// A "make" record that flags the pages of the given fields.
inline Bytes MakeRecord(std::initializer_list<std::size_t> fields) {
  MakeSettings make;
  for (std::size_t f : fields) make.fields[f] = 1;
  return make.Pack();
}

// Record bytes as hex with the check byte, written out here independently of the code.
inline std::string Hex(const Bytes& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  unsigned sum = 0;
  for (std::uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
    sum += b;
  }
  text += digits[(sum >> 4) & 15];
  text += digits[sum & 15];
  return text;
}

}  // namespace megainit::test
