#include "codegen/UserCode.h"

#include <gtest/gtest.h>

#include "codegen/GccTranslator.h"
#include "codegen/IsrTranslator.h"
#include "codegen/SourceAssembler.h"

namespace megainit::test {
namespace {

std::string Icc(bool withHandler) {
  SourceAssembler assembler("M32");
  if (withHandler) {
    assembler.AppendFragment(
        "//T0溢出中断服务程序\r\n#pragma interrupt_handler timer0_ovf_isr:12\r\n"
        "void timer0_ovf_isr(void)\r\n{\r\n TCNT0 = 0x06;\r\n}\r\n\r\n\r\n");
  }
  return AddUserCodeMarkers(assembler.Finish());
}

// Puts code between the begin and end markers of a name.
std::string Edit(std::string text, const std::string& name, const std::string& code) {
  std::size_t at = text.find(kUserBegin + name + "\r\n");
  EXPECT_NE(at, std::string::npos) << name;
  text.insert(text.find("\r\n", at) + 2, code);
  return text;
}

TEST(UserCodeTest, MarkersStandWhereUsersWriteCodeInEveryDialect) {
  std::string icc = Icc(true);
  for (const std::string& text : {icc, TranslateToGcc(icc, "M32"), TranslateToIsr(icc, "M32")}) {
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
  std::string old = Edit(Icc(true), "timer0_ovf_isr", " count++;\r\n");
  old = Edit(old, "includes", "#include \"app.h\"\n");  // an LF-only line stays as typed
  old = Edit(old, "main_loop", "  poll();\r\n");
  UserCodeMerge merge = MergeUserCode(Icc(true), old, false);
  ASSERT_TRUE(merge.ok) << merge.error;
  EXPECT_EQ(merge.text, old);
  EXPECT_TRUE(merge.orphans.empty());
}

TEST(UserCodeTest, CodeOfAVanishedMarkerIsKeptCommentedOutAcrossRegenerations) {
  std::string old = Edit(Icc(true), "timer0_ovf_isr", " count++;\r\n");
  UserCodeMerge first = MergeUserCode(Icc(false), old, false);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.orphans, std::vector<std::string>{"timer0_ovf_isr"});
  EXPECT_EQ(first.text.find(" count++;"), first.text.find("// count++;") + 2);
  EXPECT_NE(first.text.find("//megainit-orphan timer0_ovf_isr\r\n// count++;\r\n"),
            std::string::npos);
  // Regenerating again keeps the kept block once, and it never becomes a marker again.
  UserCodeMerge second = MergeUserCode(Icc(false), first.text, false);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.text, first.text);
  EXPECT_TRUE(second.orphans.empty());
}

TEST(UserCodeTest, RefusesFilesItCannotMergeSafely) {
  struct Case {
    const char* what;
    std::string old;
    bool force;
    const char* error;  // nullptr: merged
  };
  std::string markers = Icc(true);
  std::string unterminated = markers.substr(0, markers.find(kUserEnd));
  std::string twice =
      markers + std::string(kUserBegin) + "main_loop\r\n" + kUserEnd + "main_loop\r\n";
  std::string crossed = std::string(kUserBegin) + "a\r\n" + kUserBegin + "b\r\n";
  for (const Case& c : {Case{"hand-written file", "int main(void){}\r\n", false, "no megainit"},
                        Case{"hand-written file, forced", "int main(void){}\r\n", true, nullptr},
                        Case{"begin without end", unterminated, true, "has no end marker"},
                        Case{"name used twice", twice, true, "used twice"},
                        Case{"nested begin", crossed, true, "begins inside"},
                        Case{"stray end", std::string(kUserEnd) + "x\r\n", true, "no begin"}}) {
    UserCodeMerge merge = MergeUserCode(markers, c.old, c.force);
    EXPECT_EQ(merge.ok, c.error == nullptr) << c.what;
    if (c.error != nullptr) {
      EXPECT_NE(merge.error.find(c.error), std::string::npos) << c.what << ": " << merge.error;
    } else {
      EXPECT_EQ(merge.text, markers) << c.what;
    }
  }
}

}  // namespace
}  // namespace megainit::test
