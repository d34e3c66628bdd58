// A configuration saved from the window and written again by `megainit-cli save --from`
// loads back to the same page (`show --page`) and the same source (`generate`).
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

inline void ExpectCliSaveRoundTrip(Workbench& bench, const std::string& title) {
  TempDir dir;
  std::string original = (dir / "original.avr").string();
  std::string copy = (dir / "copy.avr").string();
  std::string error;
  ASSERT_TRUE(SaveSettings(bench.dialog, original, &error)) << error;
  CliRun save = RunCli({"save", copy, "--from", original});
  ASSERT_EQ(save.status, 0) << save.err;
  EXPECT_EQ(save.err, "");

  Page* page = bench.dialog.PageByTitle(title);
  ASSERT_NE(page, nullptr) << title;
  std::ostringstream shown;
  cli::ShowPage(title, *page, shown);
  CliRun show = RunCli({"show", copy, "--page", title});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out, shown.str());
  EXPECT_EQ(show.err, "");

  for (const char* dialect : {"GCC", "ICC"}) {
    bench.PickDialect(dialect);
    CliRun generate = RunCli({"generate", copy, "--dialect", dialect});
    EXPECT_EQ(generate.status, 0) << generate.err;
    EXPECT_EQ(generate.out, bench.Generate()) << dialect;
  }
}

}  // namespace megainit::test
