// What a user configured loads back exactly: random user actions on every page, with
// every device and crystal, then save and load into a fresh window. Every page in use
// shows the same (texts, selections, boxes, sliders and their ranges, enabled states),
// each page's record is the one saved, and the source is the same in every dialect.
//
// MEGAINIT_ROUNDTRIP_CASES changes the number of sequences (1000).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "support/UserActions.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

int CaseCount() {
  const char* text = std::getenv("MEGAINIT_ROUNDTRIP_CASES");
  return text != nullptr && *text != '\0' ? std::atoi(text) : 1000;
}

std::string Shown(Page& page, const char* title) {
  std::ostringstream out;
  cli::ShowPage(title, page, out);
  return out.str();
}

// The lines of two show texts that differ, side by side.
std::string LinesThatDiffer(const std::string& before, const std::string& after) {
  std::istringstream b(before), a(after);
  std::string lb, la, out;
  while (true) {
    bool hb = static_cast<bool>(std::getline(b, lb));
    bool ha = static_cast<bool>(std::getline(a, la));
    if (!hb && !ha) break;
    if (lb != la) out += "  saved:  " + lb + "\n  loaded: " + la + "\n";
    if (!hb) lb.clear();
    if (!ha) la.clear();
  }
  return out;
}

std::string Source(Workbench& bench, const char* dialect) {
  bool isr = std::string(dialect) == "isr";
  bench.dialog.SetSourceOptions({isr, false});
  bench.PickDialect(isr ? "GCC" : dialect);
  return bench.Generate();
}

// A user's session: the device, crystal and pages picked, then actions on the pages in
// use, now and then a change of crystal or device or a tick on the function-select page.
void MakeConfiguration(Workbench& bench, Rng& rng) {
  MainDialog& dialog = bench.dialog;
  const std::vector<std::string> crystals = dialog.Get(MainDialog::kCrystalList).items;
  const std::vector<std::string> devices = dialog.Get(MainDialog::kDeviceList).items;
  bench.PickCrystal(crystals[rng() % crystals.size()]);
  bench.PickDevice(devices[rng() % devices.size()]);
  std::vector<PageId> usable;
  for (const PageRow& row : kPageTable) {
    if (row.page.make == nullptr) continue;
    usable.push_back(row.id);
    if (row.id == PageId::kPort || rng() % 10 < 6) bench.Use(row.title);
  }
  int steps = 5 + static_cast<int>(rng() % 40);
  for (int step = 0; step < steps; ++step) {
    unsigned roll = static_cast<unsigned>(rng() % 100);
    if (roll < 4) {
      bench.PickCrystal(crystals[rng() % crystals.size()]);
    } else if (roll < 8) {
      bench.PickDevice(devices[rng() % devices.size()]);
    } else if (roll < 11) {
      dialog.function().UserClick(RowOf(usable[rng() % usable.size()]).checkId);
    } else {
      RandomUserAction(dialog.page(usable[rng() % usable.size()]), rng, nullptr,
                       /*keyByKey=*/true);
    }
  }
  bench.Use("PORT");  // without it nothing is generated
}

struct Difference {
  std::string where;
  std::string what;
};

// Everything the loaded window shows that the saving one did not.
std::vector<Difference> Compare(Workbench& saved, Workbench& loaded) {
  std::vector<Difference> found;
  for (int list : {MainDialog::kCrystalList, MainDialog::kDeviceList}) {
    if (saved.dialog.SelectedText(list) != loaded.dialog.SelectedText(list)) {
      found.push_back({"main list " + std::to_string(list), loaded.dialog.SelectedText(list)});
    }
  }
  MakeSettings inUse = saved.dialog.function().GetSettings();
  for (const PageRow& row : kPageTable) {
    if (row.makeField == kNoMakeField && row.id != PageId::kFunction) continue;
    if (row.id != PageId::kFunction && !inUse.InUse(static_cast<std::size_t>(row.makeField))) {
      continue;
    }
    Page& before = saved.dialog.page(row.id);
    Page& after = loaded.dialog.page(row.id);
    std::string lines = LinesThatDiffer(Shown(before, row.title), Shown(after, row.title));
    if (!lines.empty()) found.push_back({row.title, lines});
    if (before.SettingsRecord() != after.SettingsRecord()) {
      found.push_back({row.title, "  the record differs\n"});
    }
  }
  for (const char* dialect : {"GCC", "ICC", "isr"}) {
    std::string a = Source(saved, dialect), b = Source(loaded, dialect);
    if (a != b) found.push_back({std::string("source ") + dialect, LinesThatDiffer(a, b)});
  }
  return found;
}

IniDocument SavedFile(Workbench& bench) {
  IniDocument file = IniDocument::Parse("");
  WriteSettings(bench.dialog, file);
  return file;
}

// Counts a case with differences and shows the first 20 of them, after the heading.
void Report(const std::vector<Difference>& found, int& failed, const std::string& heading) {
  if (found.empty() || ++failed > 20) return;
  std::string text = heading;
  for (const Difference& d : found) text += d.where + ":\n" + d.what;
  ADD_FAILURE() << text;
}

TEST(RoundTripProperty, UserConfigurationsLoadBackExactly) {
  const int cases = CaseCount();
  int failed = 0;
  for (int index = 0; index < cases; ++index) {
    Rng rng(0x5EEDull * 1000003 + static_cast<std::uint64_t>(index));
    auto saved = std::make_unique<Workbench>();
    MakeConfiguration(*saved, rng);
    IniDocument file = SavedFile(*saved);
    // Through the file's text, as a second run of the program reads it.
    IniDocument read = IniDocument::Parse(file.Serialize());
    // Into a fresh window, and into one the user had configured otherwise.
    std::vector<Difference> found;
    for (bool used : {false, true}) {
      auto loaded = std::make_unique<Workbench>();
      if (used) MakeConfiguration(*loaded, rng);
      LoadReport report = LoadSettings(loaded->dialog, read);
      ASSERT_TRUE(report.Complete()) << "case " << index;
      for (Difference& d : Compare(*saved, *loaded)) {
        d.where = (used ? "loaded into a used window, " : "") + d.where;
        found.push_back(std::move(d));
      }
    }
    Report(found, failed,
           "case " + std::to_string(index) + " (" +
               std::string(saved->dialog.CurrentDevice().name) + ", " +
               saved->dialog.SelectedText(MainDialog::kCrystalList) + ") loads back otherwise:\n" +
               file.Serialize());
  }
  EXPECT_EQ(failed, 0) << "of " << cases << " configurations";
}

// A word of a hand-edited record: in and around the ranges the fields take, and far off.
std::uint32_t EditedWord(Rng& rng) {
  static const std::int64_t kValues[] = {0,   1,    2,     3,         4,         5,         7,
                                         8,   15,   16,    17,        127,       255,       256,
                                         511, 1023, 4095,  4096,      65535,     65536,     -1,
                                         -2,  -255, 32767, INT32_MIN, INT32_MAX, 0x7FF00000};
  if (rng() % 4 == 0) return static_cast<std::uint32_t>(rng());
  return static_cast<std::uint32_t>(kValues[rng() % std::size(kValues)]);
}

// The file a window saves, with words of some of its records edited.
IniDocument EditedFile(Workbench& made, Rng& rng) {
  IniDocument edited = SavedFile(made);
  for (const PageRow& row : kPageTable) {
    if (row.settingsKey == nullptr || rng() % 2 == 0) continue;
    Page& page = made.dialog.page(row.id);
    Bytes record = page.SettingsRecord();
    for (int n = 1 + static_cast<int>(rng() % 3); n > 0 && record.size() >= 4; --n) {
      std::size_t at = 4 * (rng() % (record.size() / 4));
      std::uint32_t word = EditedWord(rng);
      for (int b = 0; b < 4; ++b) record[at + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    edited.SetStruct(kSettingsSection, row.settingsKey, record);
  }
  return edited;
}

// Records no window writes (edited by hand, or by another program): a loaded window shows
// something, and saving it gives a file that loads to the same window and saves again to
// the same file. Load, save, load is a fixed point.
TEST(RoundTripProperty, HandEditedRecordsReachAFixedPoint) {
  const int cases = CaseCount();
  int failed = 0;
  for (int index = 0; index < cases; ++index) {
    Rng rng(0xED17ull * 1000003 + static_cast<std::uint64_t>(index));
    auto made = std::make_unique<Workbench>();
    MakeConfiguration(*made, rng);
    IniDocument edited = EditedFile(*made, rng);

    auto first = std::make_unique<Workbench>();
    LoadSettings(first->dialog, IniDocument::Parse(edited.Serialize()));
    IniDocument saved = SavedFile(*first);
    auto second = std::make_unique<Workbench>();
    LoadSettings(second->dialog, IniDocument::Parse(saved.Serialize()));
    IniDocument again = SavedFile(*second);

    std::vector<Difference> found = Compare(*first, *second);
    if (saved.Serialize() != again.Serialize()) {
      found.push_back({"file", LinesThatDiffer(saved.Serialize(), again.Serialize())});
    }
    Report(found, failed,
           "case " + std::to_string(index) + ": the edited file\n" + edited.Serialize() +
               "loads, saves and loads otherwise:\n");
  }
  EXPECT_EQ(failed, 0) << "of " << cases << " edited files";
}

// Everything of a window but its pages' label texts: each page's other controls, label
// captions left out, and its record, the saved file, the source in every dialect and
// every message.
std::string AllButLabels(Workbench& bench) {
  std::ostringstream out;
  for (const PageRow& row : kPageTable) {
    Page& page = bench.dialog.page(row.id);
    for (const Control& c : page.Controls()) {
      Control shown = c;
      if (c.kind == ControlKind::Label) shown.text.clear();
      out << row.title << ' ' << c.id << ' ' << shown.text << ' ' << shown.selection << ' '
          << shown.checked << shown.enabled << ' ' << shown.minimum << ' ' << shown.position << ' '
          << shown.maximum;
      for (const std::string& item : shown.items) out << '|' << item;
      out << '\n';
    }
    for (std::uint8_t byte : page.SettingsRecord()) out << static_cast<int>(byte) << ',';
    out << '\n';
  }
  out << SavedFile(bench).Serialize();
  for (const char* dialect : {"GCC", "ICC", "isr"}) out << Source(bench, dialect);
  for (const RecordingPrompter::Entry& entry : bench.prompter.entries) {
    out << entry.caption << ": " << entry.text << '\n';
  }
  return out.str();
}

// A window whose labels nobody reads (the command that only writes the source) skips
// their texts and nothing else: the same session, and the same files loaded, leave every
// other control, record, file, source and message as in a window that shows its labels.
TEST(RoundTripProperty, PagesWithUnreadLabelsHoldTheSameConfiguration) {
  const int cases = CaseCount() / 2;
  int failed = 0;
  for (int index = 0; index < cases; ++index) {
    const std::uint64_t stream = 0x1ABE1ull * 1000003 + static_cast<std::uint64_t>(index);
    Rng shownRng(stream), unreadRng(stream);
    auto shown = std::make_unique<Workbench>();
    auto unread = std::make_unique<Workbench>();
    unread->dialog.SetPageLabelsRead(false);
    MakeConfiguration(*shown, shownRng);
    MakeConfiguration(*unread, unreadRng);
    std::vector<Difference> found;
    std::string a = AllButLabels(*shown), b = AllButLabels(*unread);
    if (a != b) found.push_back({"the session", LinesThatDiffer(a, b)});

    IniDocument edited = EditedFile(*shown, shownRng);
    for (const IniDocument& file : {SavedFile(*shown), edited}) {
      auto loadedShown = std::make_unique<Workbench>();
      auto loadedUnread = std::make_unique<Workbench>();
      loadedUnread->dialog.SetPageLabelsRead(false);
      LoadSettings(loadedShown->dialog, file);
      LoadSettings(loadedUnread->dialog, file);
      a = AllButLabels(*loadedShown);
      b = AllButLabels(*loadedUnread);
      if (a != b) found.push_back({"the file loaded", LinesThatDiffer(a, b)});
    }
    Report(found, failed, "case " + std::to_string(index) + " differs without labels:\n");
  }
  EXPECT_EQ(failed, 0) << "of " << cases << " sessions";
}

}  // namespace
}  // namespace megainit::test
