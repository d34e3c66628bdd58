// Any bytes as a settings file, loaded into a started window: no crash, no hang, and the
// configuration it leaves saves to a file that loads to the same configuration, which
// generates the same source and saves to the same file again (load, save, load is a
// fixed point).
//
// Most inputs save to a file an earlier input saved too (the fuzzer's changes land in
// text no key reads, or in records the load refuses): loading a file into a new window
// gives the same every time, so what a saved file loaded back generates is remembered,
// and only a file not seen before is loaded into a second window. That window only
// saves and generates, as the command line's generate does: its pages skip their label
// texts, which change neither (a property test holds that), while the first window
// builds every text the input leads to.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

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

// The saved files already loaded back, each with the source it generated; bounded, so a
// long run keeps its memory.
class LoadedBack {
 public:
  const std::string* Source(const std::string& saved) const {
    auto found = sources_.find(saved);
    return found == sources_.end() ? nullptr : &found->second;
  }
  void Remember(std::string saved, std::string source) {
    if (sources_.size() >= kLimit) sources_.clear();
    sources_.emplace(std::move(saved), std::move(source));
  }

 private:
  static constexpr std::size_t kLimit = 1024;
  std::unordered_map<std::string, std::string> sources_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LoadedBack loadedBack;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  megainit::SilentPrompter prompter;
  megainit::MainDialog first(prompter);
  first.SetConfigDirectory("/nonexistent");
  first.Initialize();
  megainit::LoadSettings(first, megainit::IniDocument::Parse(bytes));
  std::string saved = Saved(first);
  std::string source = Generated(first);
  if (const std::string* known = loadedBack.Source(saved)) {
    if (*known != source) std::abort();
    return 0;
  }

  megainit::MainDialog second(prompter);
  second.SetConfigDirectory("/nonexistent");
  second.SetPageLabelsRead(false);
  second.Initialize();
  megainit::LoadSettings(second, megainit::IniDocument::Parse(saved));
  if (Generated(second) != source) std::abort();
  if (Saved(second) != saved) std::abort();
  loadedBack.Remember(std::move(saved), std::move(source));
  return 0;
}
