// The INI layer behaves as the Windows profile functions: where a write goes, what a
// read returns, and that lines the program does not own are kept byte for byte.
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

#include <random>

namespace megainit {
namespace {

TEST(IniDocumentTest, NewFileIsCrLfWithoutByteOrderMark) {
  IniDocument ini;
  ini.SetString("param", "xtal", "8.0000");
  ini.SetString("param", "device", "M32");
  // A record is written as hex digits followed by a checksum byte, the sum of its bytes: 01 + 02
  // gives the final 03.
  ini.SetStruct("param", "int", Bytes{0x01, 0x02});
  ini.SetString("SaveFile", "0", "/home/u/a.avr");
  EXPECT_EQ(ini.Serialize(),
            "[param]\r\nxtal=8.0000\r\ndevice=M32\r\nint=010203\r\n"
            "[SaveFile]\r\n0=/home/u/a.avr\r\n");
}

// A changed line is written anew as key=value and loses its indentation and blanks. Untouched
// lines keep their text, but every line end becomes CR LF.
TEST(IniDocumentTest, WritesUpdateInPlaceAppendToTheSectionOrAddIt) {
  IniDocument ini = IniDocument::Parse(
      "; made by hand\n"
      "[Param]\n"
      "  XTAL = 4.0000  \n"
      "note=keep me\n"
      "\n"
      "[other]\n"
      "xtal=not this one\n");
  ini.SetString("param", "xtal", "8.0000");  // in place, the key keeps its spelling
  ini.SetString("PARAM", "device", "M16");   // after the section's last line, before the gap
  ini.SetString("extra", "k", "v");          // a new section at the end
  EXPECT_EQ(ini.Serialize(),
            "; made by hand\r\n"
            "[Param]\r\n"
            "XTAL=8.0000\r\n"
            "note=keep me\r\n"
            "device=M16\r\n"
            "\r\n"
            "[other]\r\n"
            "xtal=not this one\r\n"
            "[extra]\r\n"
            "k=v\r\n");
}

// Blanks inside the brackets do not count, a key before any section is not found, and of two equal
// keys the first wins.
TEST(IniDocumentTest, ReadsFindTheFirstSectionAndKeyWithoutCase) {
  IniDocument ini = IniDocument::Parse(
      "xtal=before any section\r\n"
      "[ PARAM ]\r\n"
      "Xtal=16.0000\r\n"
      "xtal=second\r\n"
      "[param]\r\n"
      "device=M8\r\n");
  EXPECT_EQ(ini.GetString("param", "XTAL", "", 49), "16.0000");
  // Only the first [param] is searched, as the Windows functions do.
  EXPECT_EQ(ini.GetString("param", "device", "none", 49), "none");
  // The write goes to the first [param] too, where reads look. Had it changed the M8 in the second
  // one, the next read would still miss it.
  ini.SetString("param", "device", "M16");
  EXPECT_EQ(ini.GetString("Param", "Device", "", 49), "M16");
}

TEST(IniDocumentTest, StringReadsTrimUnquoteCutAndFallBack) {
  // Joined from std::string pieces because a NUL inside a plain literal would end the text there.
  IniDocument ini = IniDocument::Parse(std::string("[param]\n"
                                                   "blanks = \t 8.0000 \t\r\n"
                                                   "dquoted=\"M16\"\n"
                                                   "squoted='M8'\n"
                                                   "half=\"M32\n"
                                                   "empty=\n"
                                                   "bare\n"
                                                   "long=") +
                                       std::string(60, 'x') + "\nnul=M1" + '\0' + "6\n");
  // Quotes are removed only as a pair, so half keeps its single one. A key with an empty value
  // returns that empty value, while a key without an equals sign counts as absent and gives the
  // fallback.
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"blanks", "8.0000"}, {"dquoted", "M16"}, {"squoted", "M8"},    {"half", "\"M32"},
      {"nul", "M1"},        {"empty", ""},      {"bare", "fallback"}, {"missing", "fallback"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.GetString("param", c.key, "fallback", 49), c.expected) << c.key;
  }
  // The limit counts characters of the result, so 49 of the 60 remain. It cuts the fallback as
  // well, as the next check shows.
  EXPECT_EQ(ini.GetString("param", "long", "", 49), std::string(49, 'x'));
  EXPECT_EQ(ini.GetString("param", "missing", "NoFile", 2), "No");
}

// The good value is 12 34 and the checksum 46, with the blanks around it ignored. Unlike string
// reads, record reads do not remove quotes, so the quoted value is eight characters long instead
// of six. A key without an equals sign is reported apart from a missing key or section.
TEST(IniDocumentTest, StructReadsNeedAValueOfTheRightForm) {
  IniDocument ini = IniDocument::Parse(
      "[param]\n"
      "good =  123446 \n"
      "quoted=\"123446\"\n"
      "bare\n");
  using Status = RecordRead::Status;
  EXPECT_EQ(ini.GetStruct("param", "good", 2).bytes, (Bytes{0x12, 0x34}));
  EXPECT_EQ(ini.GetStruct("param", "quoted", 2).status, Status::kWrongLength);
  EXPECT_EQ(ini.GetStruct("param", "bare", 2).status, Status::kNoValue);
  EXPECT_EQ(ini.GetStruct("param", "none", 2).status, Status::kMissing);
  EXPECT_EQ(ini.GetStruct("nosection", "good", 2).status, Status::kMissing);
}

TEST(IniDocumentTest, ForeignLinesSurviveByteForByte) {
  // Holds what a careless parser would change: a byte order mark, odd spacing, bytes that are not
  // UTF-8, a lone CR inside a line and a last line ending in LF. Only the mark is dropped and only
  // the line end is altered; the lone CR does not split its line.
  const std::string foreign =
      "\xEF\xBB\xBF; a comment with \xE4\xB8\xAD\xE6\x96\x87\r\n"
      "[param]\r\n"
      "  odd line without equals  \r\n"
      "\tunknown = spaced value \r\n"
      "xtal=4.0000\r\n"
      "bytes=\x01\x7F\xFF\r\n"
      "inner\rcr=1\r\n"
      "\r\n"
      "[\xE5\x88\x86\xE7\xBB\x84]\r\n"
      "k=v\n";
  IniDocument ini = IniDocument::Parse(foreign);
  ini.SetString("param", "xtal", "8.0000");
  ini.SetString("param", "device", "M32");
  EXPECT_EQ(ini.Serialize(),
            "; a comment with \xE4\xB8\xAD\xE6\x96\x87\r\n"
            "[param]\r\n"
            "  odd line without equals  \r\n"
            "\tunknown = spaced value \r\n"
            "xtal=8.0000\r\n"
            "bytes=\x01\x7F\xFF\r\n"
            "inner\rcr=1\r\n"
            "device=M32\r\n"
            "\r\n"
            "[\xE5\x88\x86\xE7\xBB\x84]\r\n"
            "k=v\r\n");
}

// A line break in a value would start a new line, here even a new [param] section with a key of
// its own. A refused write returns false and leaves the document as it was, including the old
// value of key 0.
TEST(IniDocumentTest, ValuesThatWouldBreakTheLinesAreRefused) {
  IniDocument ini = IniDocument::Parse("[SaveFile]\r\n0=/a.avr\r\n");
  EXPECT_FALSE(ini.SetString("SaveFile", "0", "/x\n[param]\nmake=00"));
  EXPECT_FALSE(ini.SetString("SaveFile", "1", "/x\r.avr"));
  // The length is given because the constructor would otherwise stop at the NUL and pass a
  // harmless "/x".
  EXPECT_FALSE(ini.SetString("SaveFile", "1", std::string("/x\0y", 4)));
  EXPECT_EQ(ini.Serialize(), "[SaveFile]\r\n0=/a.avr\r\n");
}

// Whatever the bytes, reading finishes, and what was written reads back the same.
TEST(IniDocumentTest, AnyBytesParseAndRoundTrip) {
  // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
  std::mt19937 random(11);
  // The NUL in the middle belongs to the alphabet; sizeof - 1 below leaves out only the
  // terminator.
  const char alphabet[] = "[]=;\"' \t\r\n\0abcXTAL0123456789";
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 2000, '\0');
    for (char& c : bytes) {
      // Even rounds take arbitrary bytes. Odd rounds draw from the characters that matter to the
      // format, so brackets, quotes and line ends meet far more often.
      c = round % 2 == 0 ? static_cast<char>(random()) : alphabet[random() % (sizeof alphabet - 1)];
    }
    IniDocument ini = IniDocument::Parse(bytes);
    std::string text = ini.Serialize();
    // Compared with the first output and not with the input, since the first pass may already
    // change line ends.
    EXPECT_EQ(IniDocument::Parse(text).Serialize(), text);
    ini.SetStruct("param", "port", Bytes{0xA5, 0x5A});
    // Parses the written text again, so the record is proven to survive in the file and not just
    // in memory.
    IniDocument again = IniDocument::Parse(ini.Serialize());
    EXPECT_EQ(again.GetStruct("param", "port", 2).bytes, (Bytes{0xA5, 0x5A})) << round;
  }
}

}  // namespace
}  // namespace megainit
