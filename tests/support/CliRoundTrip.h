// A page's record through a settings file and `megainit-cli save`: the window saves its
// configuration, the CLI loads that file and saves it again, and the file it wrote must
// show the same page and generate the same source as the window did.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SettingsFile.h"
#include "cli/ShowCommand.h"
#include "support/CliRun.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {

inline void ExpectCliSavesThePageBack(Workbench& bench, const std::string& title) {
  TempDir dir;
  std::string before = (dir / "before.avr").string();
  std::string after = (dir / "after.avr").string();
  std::string error;
  ASSERT_TRUE(SaveSettings(bench.dialog, before, &error)) << error;
  CliRun save = RunCli({"save", after, "--from", before});
  ASSERT_EQ(save.status, 0) << save.err;

  std::ostringstream shown;
  cli::ShowPage(title, *bench.dialog.PageByTitle(title), shown);
  CliRun show = RunCli({"show", after, "--page", title});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out, shown.str());
  for (const char* dialect : {"GCC", "ICC"}) {
    bench.PickDialect(dialect);
    CliRun generate = RunCli({"generate", after, "--dialect", dialect});
    EXPECT_EQ(generate.status, 0) << generate.err;
    EXPECT_EQ(generate.out, bench.Generate()) << dialect;
  }
}

}  // namespace megainit::test
