// Times reading and writing settings files in memory: a real file, and junk of the
// largest size the reader accepts, of the shapes that cost most.
#include <benchmark/benchmark.h>

#include "app/MainDialog.h"
#include "app/SettingsFile.h"
#include "core/Prompter.h"
#include "settings/IniDocument.h"
#include "settings/ProfileFile.h"

namespace megainit {
namespace {

// Load then save, as `megainit-cli save` does it, without the disk.
void BM_SettingsFileLoadAndSave(benchmark::State& state) {
  SilentPrompter prompter;
  MainDialog dialog(prompter);
  dialog.Initialize();
  dialog.function().UserClick(RowOf(PageId::kPort).checkId);
  IniDocument written;
  WriteSettings(dialog, written);
  const std::string file = written.Serialize();
  for (auto _ : state) {
    IniDocument ini = IniDocument::Parse(file);
    LoadSettings(dialog, ini);
    WriteSettings(dialog, ini);
    benchmark::DoNotOptimize(ini.Serialize());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SettingsFileLoadAndSave);

std::string Junk(int shape) {
  const auto size = static_cast<std::size_t>(ProfileFile::kMaxSize);
  std::string text;
  switch (shape) {
    case 0:  // empty lines
      text.assign(size, '\n');
      break;
    case 1:  // empty sections
      while (text.size() + 3 <= size) text += "[]\n";
      break;
    default:  // distinct keys in the section that is looked up
      text = "[param]\n";
      for (std::size_t i = 0; text.size() + 8 < size; ++i) text += std::to_string(i) + "\n";
  }
  return text;
}

// Parsing the largest junk and one write into it, as a save of it would do.
void BM_LargestJunkParseAndWrite(benchmark::State& state) {
  const std::string text = Junk(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    IniDocument ini = IniDocument::Parse(text);
    ini.SetString("param", "xtal", "8.0000");
    benchmark::DoNotOptimize(ini.SerializedSize());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LargestJunkParseAndWrite)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace megainit
