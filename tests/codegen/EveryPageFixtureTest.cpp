// A settings file with every page in use and most of their interrupts, made with
// megainit-cli save --do, and the sources it generates (reviewed against the data
// sheet when committed): any change to any fragment shows here.
#include <gtest/gtest.h>

#include "support/AvrCompile.h"
#include "support/CliRun.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"

namespace megainit::test {
namespace {

const std::string kFixture = MEGAINIT_TEST_DATA "/settings/every-page-m32.avr";
const std::string kExpected = MEGAINIT_TEST_DATA "/expected/every-page-m32-";

TEST(EveryPageFixture, GeneratesTheCommittedSourcesAndTheyCompile) {
  for (const char* dialect : {"gcc", "icc"}) {
    CliRun run = RunCli({"generate", kFixture, "--dialect", dialect});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadBytes(kExpected + dialect + ".c")) << dialect;
    if (!AvrGccAvailable()) continue;
    AvrCompileResult compiled = CompileWithAvrGcc(
        run.out, "M32", std::string(dialect) == "gcc" ? Dialect::kGcc : Dialect::kIcc);
    EXPECT_TRUE(compiled.ok) << compiled.command << "\n" << compiled.output;
  }
}

Dialect DialectNamed(const std::string& name) {
  return name == "gcc" ? Dialect::kGcc : name == "icc" ? Dialect::kIcc : Dialect::kIsr;
}

// The English sources: comments and headings in English, the same code, compiling alike.
TEST(EveryPageFixture, GeneratesTheCommittedEnglishSourcesAndTheyCompile) {
  for (const char* dialect : {"gcc", "icc", "isr"}) {
    CliRun run = RunCli({"generate", kFixture, "--dialect", dialect, "--lang", "en"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadBytes(kExpected + dialect + "-en.c")) << dialect;
    if (!AvrGccAvailable()) continue;
    AvrCompileResult compiled = CompileWithAvrGcc(run.out, "M32", DialectNamed(dialect));
    EXPECT_TRUE(compiled.ok) << compiled.command << "\n" << compiled.output;
  }
}

// Loading the file and saving it again gives the same file.
TEST(EveryPageFixture, SavesBackAsItWasLoaded) {
  TempDir dir;
  std::string copy = (dir / "copy.avr").string();
  ASSERT_EQ(RunCli({"save", copy, "--from", kFixture}).status, 0);
  EXPECT_EQ(ReadBytes(copy), ReadBytes(kFixture));
}

}  // namespace
}  // namespace megainit::test
