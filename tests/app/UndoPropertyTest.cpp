// Undo and redo are exact: random sessions (page actions, crystal, device and compiler
// changes, ticks, tabs closed, loads) with undos and redos among them end as a fresh
// window does that makes only the steps that survive. Every page shows the same (texts,
// selections, boxes, sliders, enabled states), the tabs are the same, and so is the
// source in every dialect.
//
// MEGAINIT_UNDO_CASES changes the number of sessions (300).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/SettingsFile.h"
#include "support/TempDir.h"
#include "support/UserActions.h"
#include "support/WindowShow.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

int CaseCount() {
  const char* text = std::getenv("MEGAINIT_UNDO_CASES");
  return text != nullptr && *text != '\0' ? std::atoi(text) : 300;
}

// One thing the user does, kept so that another window can do it again.
struct SessionAction {
  enum class Kind { kPage, kMainList, kCloseTab, kLoad };
  Kind kind = Kind::kPage;
  PageId page = PageId::kFunction;
  UserAction action;  // kPage
  int list = 0;       // kMainList
  int number = 0;     // kMainList: the item; kCloseTab: the tab
};
using Group = std::vector<SessionAction>;  // the actions of one step

// The pages a user acts on: the function-select page and every configuration page.
std::vector<PageId> ActedPages() {
  std::vector<PageId> pages{PageId::kFunction};
  for (const PageRow& row : kPageTable) {
    if (row.page.make != nullptr) pages.push_back(row.id);
  }
  return pages;
}

SessionAction PickAction(MainDialog& dialog, Rng& rng) {
  static const std::vector<PageId> pages = ActedPages();
  SessionAction a;
  unsigned roll = static_cast<unsigned>(rng() % 100);
  if (roll < 10) {
    a.kind = SessionAction::Kind::kMainList;
    const int lists[] = {MainDialog::kCrystalList, MainDialog::kDeviceList,
                         MainDialog::kCompilerList};
    a.list = lists[roll % 3];
    a.number = static_cast<int>(rng() % dialog.Get(a.list).items.size());
  } else if (roll < 13 && dialog.tab().GetTabCount() > 2) {
    a.kind = SessionAction::Kind::kCloseTab;
    a.number = 1 + static_cast<int>(rng() % static_cast<unsigned>(dialog.tab().GetTabCount() - 2));
  } else if (roll < 15) {
    a.kind = SessionAction::Kind::kLoad;
  } else {
    a.page = pages[rng() % pages.size()];
    a.action = PickUserAction(dialog.page(a.page), rng, nullptr, /*keyByKey=*/true);
  }
  return a;
}

void Do(MainDialog& dialog, const SessionAction& a, const std::filesystem::path& file) {
  switch (a.kind) {
    case SessionAction::Kind::kPage:
      ApplyUserAction(dialog.page(a.page), a.action);
      break;
    case SessionAction::Kind::kMainList:
      dialog.UserSelect(a.list, a.number);
      break;
    case SessionAction::Kind::kCloseTab:
      dialog.tab().UserDoubleClickTab(a.number);
      break;
    case SessionAction::Kind::kLoad:
      dialog.OpenSettingsFile(file.string());
      break;
  }
}

// A configuration of its own to load: some pages ticked and set up.
void WriteSettingsToLoad(const std::filesystem::path& file, Rng& rng) {
  Workbench bench;
  for (int n = 0; n < 30; ++n) Do(bench.dialog, PickAction(bench.dialog, rng), file);
  ASSERT_TRUE(SaveSettings(bench.dialog, file));
}

std::string Sources(Workbench& bench) {
  std::string all;
  for (const char* dialect : {"GCC", "ICC", "isr"}) {
    bool isr = std::string(dialect) == "isr";
    bench.dialog.SetSourceOptions({isr, false});
    bench.PickDialect(isr ? "GCC" : dialect);
    bench.Use("PORT");
    all += bench.Generate();
  }
  return all;
}

TEST(UndoProperty, UndoneStepsLeaveTheWindowOfTheStepsThatSurvive) {
  TempDir dir;
  const std::filesystem::path file = dir / "other.avr";
  Rng setup(0xF11Eull);
  WriteSettingsToLoad(file, setup);
  const int cases = CaseCount();
  int failed = 0;
  for (int index = 0; index < cases && failed < 10; ++index) {
    Rng rng(0x0DDull * 1000003 + static_cast<std::uint64_t>(index));
    auto bench = std::make_unique<Workbench>();
    bench->dialog.SetConfigDirectory(dir.path());
    UndoHistory& history = bench->dialog.StartUndoHistory();
    Group before;  // what no undo reaches: changes that made no step
    std::vector<Group> done, undone;
    const int length = 20 + static_cast<int>(rng() % 60);
    for (int op = 0; op < length; ++op) {
      unsigned roll = static_cast<unsigned>(rng() % 100);
      if (roll < 15) {
        EXPECT_EQ(history.Undo(), !done.empty()) << "case " << index;
        if (!done.empty()) {
          undone.push_back(std::move(done.back()));
          done.pop_back();
        }
      } else if (roll < 25) {
        EXPECT_EQ(history.Redo(), !undone.empty()) << "case " << index;
        if (!undone.empty()) {
          done.push_back(std::move(undone.back()));
          undone.pop_back();
        }
      } else {
        SessionAction a = PickAction(bench->dialog, rng);
        Do(bench->dialog, a, file);
        std::size_t steps = history.Settle();
        if (steps == done.size() + 1) {
          done.push_back({a});
          undone.clear();
        } else {
          ASSERT_EQ(steps, done.size()) << "case " << index;
          (done.empty() ? before : done.back()).push_back(a);
        }
      }
      ASSERT_EQ(history.RedoableSteps(), undone.size()) << "case " << index;
    }
    auto replayed = std::make_unique<Workbench>();
    replayed->dialog.SetConfigDirectory(dir.path());
    for (const SessionAction& a : before) Do(replayed->dialog, a, file);
    for (const Group& g : done) {
      for (const SessionAction& a : g) Do(replayed->dialog, a, file);
    }
    std::string shown = ShownWindow(bench->dialog), expected = ShownWindow(replayed->dialog);
    std::string source = Sources(*bench), expectedSource = Sources(*replayed);
    if (shown != expected || source != expectedSource) {
      ++failed;
      ADD_FAILURE() << "case " << index << ": " << done.size() << " steps done, " << undone.size()
                    << " undone; "
                    << (shown != expected ? "the pages differ" : "the source differs");
    }
  }
  EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace megainit::test
