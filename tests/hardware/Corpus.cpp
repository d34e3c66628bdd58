#include "hardware/Corpus.h"

#include <algorithm>
#include <cstdio>

#include "app/SettingsFile.h"
#include "hardware/HardwarePage.h"
#include "support/UserActions.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// One user action on an enabled control of the page, typed text as the suite's page
// entry suggests.
void RandomAction(Page& page, PageId id, Rng& rng) {
  const HardwarePage* hardware = FindHardwarePage(id);
  TypedText typed;
  if (hardware != nullptr && hardware->typed != nullptr) typed = hardware->typed;
  RandomUserAction(page, rng, typed);
}

}  // namespace

CorpusCase Corpus::Make(int index) const {
  Rng rng(stream_ * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index));
  Workbench bench;
  MainDialog& dialog = bench.dialog;
  const std::vector<std::string> crystals = dialog.Get(MainDialog::kCrystalList).items;
  const std::vector<std::string> devices = dialog.Get(MainDialog::kDeviceList).items;

  CorpusCase made;
  made.index = index;
  // 3 devices and 19 crystals have no common factor: 57 indices cover every pair.
  made.device = devices[static_cast<std::size_t>(index) % devices.size()];
  made.crystal = crystals[static_cast<std::size_t>(index) % crystals.size()];

  bench.PickCrystal(crystals[rng() % crystals.size()]);
  bench.PickDevice(devices[rng() % devices.size()]);
  for (const PageRow& row : kPageTable) {
    if (row.page.make == nullptr) continue;
    // PORT is always in use: without it nothing is generated.
    if (row.id != PageId::kPort && rng() % 10 < 3) continue;
    bench.Use(row.title);
    made.pages.push_back(row.id);
  }

  // Some actions on every page in use, in a random order; the case's own device and
  // crystal are picked somewhere along the way, so that some pages hear of them before
  // the user is done with them and some after. Before that pick the user may also try
  // other devices and crystals.
  std::vector<PageId> steps;
  for (PageId id : made.pages) steps.insert(steps.end(), 6 + rng() % 25, id);
  std::shuffle(steps.begin(), steps.end(), rng);
  made.actions = static_cast<int>(steps.size());
  std::size_t finalPick = rng() % steps.size();
  for (std::size_t step = 0; step < steps.size(); ++step) {
    if (step == finalPick) {
      bench.PickCrystal(made.crystal);
      bench.PickDevice(made.device);
    }
    unsigned roll = static_cast<unsigned>(rng() % 100);
    if (step < finalPick && roll < 3) {
      bench.PickCrystal(crystals[rng() % crystals.size()]);
    } else if (step < finalPick && roll < 6) {
      bench.PickDevice(devices[rng() % devices.size()]);
    }
    RandomAction(dialog.page(steps[step]), steps[step], rng);
  }

  char name[32];
  std::snprintf(name, sizeof name, "case-%03d.avr", index);
  made.file = dir_ / name;
  if (!SaveSettings(dialog, made.file, &made.saveError) && made.saveError.empty()) {
    made.saveError = "SaveSettings failed";
  }
  bench.PickDialect("GCC");
  made.gccBeforeSave = bench.Generate();
  return made;
}

}  // namespace megainit::test
