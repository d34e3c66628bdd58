/*
 * Checks how code written by the user between named markers survives when a source is generated
 * again. A source is assembled, given markers and closed with a checksum line; the tests then edit
 * that text as a user would and merge it with a newly generated one. The merge carries marked code
 * over by name, keeps code whose marker is gone as comments at the end, and refuses a file whose
 * generated lines were changed unless it is forced. Most tests compare whole texts, so one stray
 * byte fails them.
 */
#include "codegen/UserCode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/GccTranslator.h"
#include "codegen/GeneratedChecksum.h"
#include "codegen/IsrTranslator.h"
#include "codegen/SourceAssembler.h"

namespace megainit::test {
namespace {

// Gives the source with or without the timer handler. Merging an old text that has it into a new
// one that lacks it is how the tests make a marker vanish.
std::string Icc(bool withHandler) {
  SourceAssembler assembler(DeviceOf("M32"));
  if (withHandler) {
    assembler.AppendFragment(
        "//T0溢出中断服务程序\r\n#pragma interrupt_handler timer0_ovf_isr:12\r\n"
        "void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x06;\r\n}\r\n\r\n\r\n");
  }
  return AddUserCodeMarkers(assembler.Finish());
}

// The text as a first --keep-user-code run writes it.
std::string Written(bool withHandler) {
  // The checksum goes on last, over the text with its markers still empty. Edits made to the
  // result later therefore look to the merge like a user's.
  return WithChecksumLine(Icc(withHandler));
}

// The number, from 1, of the line where text first holds what.
int LineOf(const std::string& text, const std::string& what) {
  std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  // Counting LF alone gives the right number for CR LF and for LF line ends.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Puts code between the begin and end markers of a name.
std::string Edit(std::string text, const std::string& name, const std::string& code) {
  // The line end after the name keeps a name from matching a longer one that starts with it.
  std::size_t at = text.find(kUserBegin + name + "\r\n");
  EXPECT_NE(at, std::string::npos) << name;
  // The code goes in right after the begin marker's line and must bring its own line end, or the
  // end marker would no longer start a line.
  text.insert(text.find("\r\n", at) + 2, code);
  return text;
}

TEST(UserCodeTest, MarkersStandWhereUsersWriteCodeInEveryDialect) {
  std::string icc = Icc(true);
  for (const std::string& text :
       {icc, TranslateToGcc(icc, DeviceOf("M32")), TranslateToIsr(icc, DeviceOf("M32"))}) {
    // In a fresh text the end marker follows its begin marker directly, with nothing between. The
    // translators run after the markers were added, so they must pass these lines through
    // unchanged.
    for (const char* name : {"includes", "timer0_ovf_isr", "init_devices", "main_loop"}) {
      EXPECT_NE(text.find(std::string(kUserBegin) + name + "\r\n" + kUserEnd + name + "\r\n"),
                std::string::npos)
          << name << "\n"
          << text;
    }
  }
  // Inside the handler, after its own lines; before interrupts are enabled; in the loop.
  EXPECT_NE(icc.find(" TCNT0 = 0x06;\r\n//megainit-user-begin timer0_ovf_isr\r\n"
                     "//megainit-user-end timer0_ovf_isr\r\n}\r\n"),
            std::string::npos);
  EXPECT_NE(icc.find("//megainit-user-end init_devices\r\n SEI();"), std::string::npos);
  EXPECT_NE(icc.find("  NOP();\r\n//megainit-user-begin main_loop\r\n//megainit-user-end "
                     "main_loop\r\n }\r\n"),
            std::string::npos);
}

TEST(UserCodeTest, EditsComeBackAfterRegenerationByName) {
  std::string old = Edit(Written(true), "timer0_ovf_isr", " count++;\r\n");
  old = Edit(old, "includes", "#include \"app.h\"\n");  // an LF-only line stays as typed
  old = Edit(old, "main_loop", "  poll();\r\n");
  UserCodeMerge merge = MergeUserCode(Icc(true), old, false);
  ASSERT_TRUE(merge.ok) << merge.error;
  // The old text still has the checksum of the unedited source, and the merged text must equal it
  // in full. So the checksum may not depend on what stands between the markers.
  EXPECT_EQ(merge.text, old);
  EXPECT_TRUE(merge.orphans.empty());
}

TEST(UserCodeTest, CodeOfAVanishedMarkerIsKeptCommentedOutAcrossRegenerations) {
  std::string old = Edit(Written(true), "timer0_ovf_isr", " count++;\r\n");
  UserCodeMerge first = MergeUserCode(Icc(false), old, false);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.orphans, std::vector<std::string>{"timer0_ovf_isr"});
  // The first place where the code occurs must be the one inside the comment, two characters after
  // its slashes. A live copy earlier in the text would make the two positions differ.
  EXPECT_EQ(first.text.find(" count++;"), first.text.find("// count++;") + 2);
  EXPECT_NE(first.text.find("//megainit-orphan timer0_ovf_isr\r\n// count++;\r\n"),
            std::string::npos);
  // Regenerating again keeps the kept block once, and it never becomes a marker again.
  UserCodeMerge second = MergeUserCode(Icc(false), first.text, false);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.text, first.text);
  // Only code that lost its marker in this very merge is reported, so a block kept from an earlier
  // run is not named again.
  EXPECT_TRUE(second.orphans.empty());
}

// Force helps only with the file that has no markers. Broken markers are refused even then, since
// it would be unclear which code belongs to which name.
TEST(UserCodeTest, RefusesFilesItCannotMergeSafely) {
  struct Case {
    const char* what;
    std::string old;
    bool force;
    const char* error;  // nullptr: merged
  };
  std::string markers = Icc(true);
  // Cut just before the first end marker, which leaves the begin marker in front of it open.
  std::string unterminated = markers.substr(0, markers.find(kUserEnd));
  std::string twice =
      markers + std::string(kUserBegin) + "main_loop\r\n" + kUserEnd + "main_loop\r\n";
  std::string crossed = std::string(kUserBegin) + "a\r\n" + kUserBegin + "b\r\n";
  for (const Case& c : {Case{"hand-written file", "int main(void){}\r\n", false, "no megainit"},
                        Case{"hand-written file, forced", "int main(void){}\r\n", true, nullptr},
                        Case{"begin without end", unterminated, true, "has no end marker"},
                        Case{"name used twice", twice, true, "used twice"},
                        Case{"nested begin", crossed, true, "begins inside"},
                        Case{"stray end", std::string(kUserEnd) + "x\r\n", true, "no begin"},
                        Case{"begin without a name", markers + "//megainit-user-begin \r\n", true,
                             "a marker without a name"},
                        Case{"end without a name", markers + "//megainit-user-end\r\n", true,
                             "a marker without a name"}}) {
    UserCodeMerge merge = MergeUserCode(markers, c.old, c.force);
    EXPECT_EQ(merge.ok, c.error == nullptr) << c.what;
    if (c.error != nullptr) {
      EXPECT_NE(merge.error.find(c.error), std::string::npos) << c.what << ": " << merge.error;
    } else {
      // Nothing of a hand-written file is kept when forced: the result is the new source with its
      // checksum line.
      EXPECT_EQ(merge.text, WithChecksumLine(markers)) << c.what;
    }
  }
}

// What stands outside the markers is the program's: an edit there would be lost, so it
// is refused with its line named, unless forced. Line ends and trailing blanks are not
// edits: a regeneration gives them back and no code is lost.
TEST(UserCodeTest, EditsOutsideTheMarkersAreRefusedByLine) {
  // Has user code in the loop from the start, so the forced merges below can show that it survives
  // whatever was changed around it.
  const std::string written = Edit(Written(true), "main_loop", "  poll();\r\n");
  auto replaced = [&written](const std::string& what, const std::string& by) {
    std::string text = written;
    // Replaces the first occurrence only, and the text looked for must be there.
    text.replace(text.find(what), what.size(), by);
    return text;
  };
  const std::string checksum = written.substr(written.find(kChecksumHead));
  struct Case {
    const char* what;
    std::string old;
    std::string error;  // empty: merged
  };
  // Lines are counted in the edited file. An added line is named itself, one below the call it
  // follows; a removed line is named by the place where it stood. With the checksum on line N, the
  // brace and two blank lines removed before it began at N - 3, and that is the line reported.
  for (const Case& c : {
           Case{"changed line", replaced(" TCNT0 = 0x06;", " TCNT0 = 0x07;"),
                "line " + std::to_string(LineOf(written, " TCNT0 = 0x06;")) + " was edited"},
           Case{"added line", replaced(" init_devices();\r\n", " init_devices();\r\n run();\r\n"),
                "line " + std::to_string(LineOf(written, " init_devices();") + 1) + " was edited"},
           Case{"removed line", replaced(" TCNT0 = 0x06;\r\n", ""),
                "line " + std::to_string(LineOf(written, " TCNT0 = 0x06;")) + " was edited"},
           Case{"removed last lines", replaced("}\r\n\r\n\r\n" + checksum, checksum),
                "line " + std::to_string(LineOf(written, kChecksumHead) - 3) +
                    ": generated lines were removed"},
           Case{"text after the checksum", written + "int extra;\r\n",
                "line " + std::to_string(LineOf(written, kChecksumHead) + 1) +
                    ": text was added after the checksum line"},
           Case{"damaged checksum", replaced(checksum, std::string(kChecksumHead) + "12\r\n"),
                "line " + std::to_string(LineOf(written, kChecksumHead)) + ": the"},
           Case{"no checksum", replaced(checksum, ""), "it has no \"//megainit-generated \" line"},
           Case{"LF line ends, trailing blanks",
                replaced(" TCNT0 = 0x06;\r\n", " TCNT0 = 0x06;  \n"), ""},
       }) {
    // Each file is merged twice, without and with force, so that the reason for the refusal can be
    // compared with what the forced merge says it overrode.
    UserCodeMerge refused = MergeUserCode(Icc(true), c.old, false);
    UserCodeMerge forced = MergeUserCode(Icc(true), c.old, true);
    ASSERT_TRUE(forced.ok) << c.what << ": " << forced.error;
    EXPECT_EQ(forced.text, written) << c.what;  // the user's code, the new generated lines
    if (c.error.empty()) {
      EXPECT_TRUE(refused.ok) << c.what << ": " << refused.error;
      // Force was allowed but not needed here, so nothing is reported as overridden.
      EXPECT_EQ(forced.forced, "") << c.what;
    } else {
      EXPECT_FALSE(refused.ok) << c.what;
      // Position 0 means that the message begins with the expected text, so the line number comes
      // first.
      EXPECT_EQ(refused.error.find(c.error), 0u) << c.what << ": " << refused.error;
      EXPECT_EQ(forced.forced.find(c.error), 0u) << c.what << ": " << forced.forced;
    }
  }
}

// The kept-code heading and the checksum line inside a block are the user's code; the
// kept code at the end is the user's too and may be edited or removed.
TEST(UserCodeTest, RegeneratingTwiceGivesTheSameText) {
  std::string old = Edit(Written(true), "timer0_ovf_isr", " count++;\r\n");
  UserCodeMerge orphaned = MergeUserCode(Icc(false), old, false);
  ASSERT_TRUE(orphaned.ok) << orphaned.error;
  std::size_t heading = orphaned.text.find("//以下代码");
  ASSERT_NE(heading, std::string::npos);
  // Cuts out the whole heading line with its line end, so that it can be pasted as code.
  const std::string headingLine =
      orphaned.text.substr(heading, orphaned.text.find('\n', heading) + 1 - heading);
  // Each of these looks like a line the merge itself searches for. Put into the loop, it stands
  // before the real one, so a merge that took the first match would split the file at the wrong
  // place.
  for (const std::string& code : {headingLine, headingLine + "// copied\r\n",
                                  std::string(kChecksumHead) + "0000000000000000 AA\r\n"}) {
    std::string edited = Edit(orphaned.text, "main_loop", code);
    UserCodeMerge once = MergeUserCode(Icc(false), edited, false);
    ASSERT_TRUE(once.ok) << once.error;
    UserCodeMerge twice = MergeUserCode(Icc(false), once.text, false);
    ASSERT_TRUE(twice.ok) << twice.error;
    EXPECT_EQ(once.text, edited) << code;
    EXPECT_EQ(twice.text, once.text) << code;
  }
  std::string trimmed = orphaned.text;
  // The 11 is the length of the commented line being replaced. The kept code then differs from
  // what was written, and the merge must accept that without force.
  trimmed.replace(trimmed.find("// count++;"), 11, "// count += 2;");
  UserCodeMerge again = MergeUserCode(Icc(false), trimmed, false);
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.text, trimmed);
}

}  // namespace
}  // namespace megainit::test
