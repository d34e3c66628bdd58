#include "hardware/Corpus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/SettingsFile.h"
#include "hardware/HardwarePage.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// What a user types into a number edit: mostly plausible numbers across many decades,
// sometimes 0, a bare integer, or text that is not a number at all.
std::string RandomNumberText(Rng& rng) {
  static const char* kOdd[] = {"", "abc", "12.", "-3", " 5 ", "1e3", "0.0", "-0.5", "1,5"};
  switch (rng() % 20) {
    case 0:
      return "0";
    case 1:
      return kOdd[rng() % std::size(kOdd)];
    case 2:
    case 3:
      return std::to_string(1 + rng() % 20);
    default: {
      double exponent = -1 + 7 * std::uniform_real_distribution<double>(0, 1)(rng);
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", static_cast<int>(rng() % 4),
                    std::pow(10.0, exponent));
      return text;
    }
  }
}

// One user action on an enabled control of the page, chosen at random; the lists,
// which set a page up, more often than the rest.
void RandomAction(Page& page, PageId id, Rng& rng) {
  std::vector<int> usable;
  for (const Control& c : page.Controls()) {
    if (!c.enabled) continue;
    int weight = 0;
    if (c.kind == ControlKind::ListBox && !c.items.empty()) weight = 3;
    if (c.kind == ControlKind::Edit && !c.readOnly) weight = 2;
    if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Slider) weight = 1;
    usable.insert(usable.end(), weight, c.id);
  }
  if (usable.empty()) return;
  int target = usable[rng() % usable.size()];
  const Control& c = page.Get(target);
  switch (c.kind) {
    case ControlKind::ListBox:
      page.UserSelect(target, static_cast<int>(rng() % c.items.size()));
      break;
    case ControlKind::CheckBox:
      page.UserClick(target);
      break;
    case ControlKind::Slider: {
      // The ends of the range are where figures break first.
      int span = c.maximum - c.minimum + 1;
      int position = rng() % 5 == 0 ? (rng() % 2 ? c.minimum : c.maximum)
                                    : c.minimum + static_cast<int>(rng() % span);
      page.UserSlide(target, position);
      break;
    }
    case ControlKind::Edit: {
      const HardwarePage* hardware = FindHardwarePage(id);
      std::optional<std::string> text;
      if (hardware != nullptr && hardware->typed != nullptr) {
        text = hardware->typed(page, target, rng);
      }
      page.UserType(target, text ? *text : RandomNumberText(rng));
      break;
    }
    case ControlKind::Label:
      break;
  }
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
    if (row.factory == nullptr || dialog.page(row.id).IsPlaceholder()) continue;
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
