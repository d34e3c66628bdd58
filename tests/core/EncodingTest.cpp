/*
 * Checks that IsUtf8 accepts empty, ASCII and Chinese UTF-8 text and refuses GBK bytes and
 * malformed or cut sequences; the GBK sample comes from Utf8ToGbk, so a failed conversion ends the
 * test first.
 */
#include "core/Encoding.h"

#include <gtest/gtest.h>

namespace megainit::test {
namespace {

TEST(EncodingTest, IsUtf8TellsUtf8FromGbk) {
  std::string gbk;
  ASSERT_TRUE(Utf8ToGbk("读取按键", gbk));
  struct Case {
    const char* what;
    std::string bytes;
    bool utf8;
  };
  for (const Case& c :
       {Case{"empty", "", true}, Case{"ASCII", "int main(void);\r\n", true},
        Case{"Chinese", "//读取按键\r\n", true}, Case{"GBK bytes", gbk, false},
        Case{"overlong slash", "\xC0\xAF", false}, Case{"surrogate", "\xED\xA0\x80", false},
        Case{"cut short at the end", "ab\xE8\xAF", false}}) {
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.what;
  }
}

}  // namespace
}  // namespace megainit::test
