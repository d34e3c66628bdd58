// Any bytes as a settings file, loaded into a started window: no crash, no hang, and the
// configuration it leaves saves to a file that loads to the same configuration, which
// generates the same source and saves to the same file again (load, save, load is a
// fixed point).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "core/Prompter.h"

namespace {

// The configuration a window holds, as the file it would save.
std::string Saved(megainit::MainDialog& dialog) {
  megainit::IniDocument ini;
  megainit::WriteSettings(dialog, ini);
  return ini.Serialize();
}

std::string Generated(megainit::MainDialog& dialog) {
  dialog.GenerateSource();
  return dialog.code().CodeText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  megainit::SilentPrompter prompter;
  megainit::MainDialog first(prompter);
  first.SetConfigDirectory("/nonexistent");
  first.Initialize();
  megainit::LoadSettings(first, megainit::IniDocument::Parse(bytes));
  std::string saved = Saved(first);
  std::string source = Generated(first);

  megainit::MainDialog second(prompter);
  second.SetConfigDirectory("/nonexistent");
  second.Initialize();
  megainit::LoadSettings(second, megainit::IniDocument::Parse(saved));
  if (Generated(second) != source) std::abort();
  if (Saved(second) != saved) std::abort();
  return 0;
}
