// Records in profile form: upper-case hex bytes and the sum check byte, and every way a
// stored value can fail to read.
#include "settings/ProfileRecord.h"

#include <gtest/gtest.h>

#include <random>

namespace megainit {
namespace {

TEST(ProfileRecordTest, EncodesUpperCaseHexWithTheLowByteOfTheSum) {
  // 0x12 + 0x34 = 0x46, appended as the last two digits.
  EXPECT_EQ(EncodeRecord(Bytes{0x12, 0x34}), "123446");
  EXPECT_EQ(EncodeRecord(Bytes{0xAB, 0xCD, 0xEF}), "ABCDEF67");  // 0x267: low byte 0x67
  // The sum is 0x101. Only 0x01 is kept, and its leading zero is written, so the text is always
  // two characters for each byte plus two.
  EXPECT_EQ(EncodeRecord(Bytes{0xFF, 0x02}), "FF0201");
  EXPECT_EQ(EncodeRecord(Bytes(72, 0)), std::string(146, '0'));
  // An empty record still has its check byte, the sum of nothing.
  EXPECT_EQ(EncodeRecord(Bytes{}), "00");
}

TEST(ProfileRecordTest, RecordsOfEverySizeReadBack) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (std::size_t size : {1u, 12u, 32u, 72u, 120u}) {
    Bytes bytes(size);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    // The text does not state its size, so the reader must pass the size it expects.
    RecordRead read = DecodeRecord(EncodeRecord(bytes), size);
    ASSERT_TRUE(read.ok()) << size;
    EXPECT_EQ(read.bytes, bytes);
  }
}

TEST(ProfileRecordTest, LowerCaseDigitsAreRead) {
  // Encoding writes upper case, but a file edited by hand may hold either. The check byte is
  // compared as a number, not as text.
  RecordRead read = DecodeRecord("abcdef67", 3);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.bytes, (Bytes{0xAB, 0xCD, 0xEF}));
}

TEST(ProfileRecordTest, EachFailureRuleRejectsTheValue) {
  using Status = RecordRead::Status;
  const std::string good = "123446";  // two bytes
  struct Case {
    // A std::string can carry the NUL case. That literal is split in two because "\06" would be
    // read as one octal escape. Its six characters pass the length test, so the digit test is what
    // rejects it.
    std::string value;
    Status status;
    const char* reason;
  } cases[] = {
      {"12344", Status::kWrongLength, "the value has 5 characters; a 2-byte record needs 6"},
      {"1234460", Status::kWrongLength, "the value has 7 characters; a 2-byte record needs 6"},
      {"12344600", Status::kWrongLength, "the value has 8 characters; a 2-byte record needs 6"},
      {"", Status::kWrongLength, "the value has 0 characters; a 2-byte record needs 6"},
      {"12G446", Status::kNotHex, "character 3 of the value, 'G', is not a hexadecimal digit"},
      {"12 446", Status::kNotHex, "character 3 of the value, ' ', is not a hexadecimal digit"},
      {"-23446", Status::kNotHex, "character 1 of the value, '-', is not a hexadecimal digit"},
      {std::string("1234\0"
                   "6",
                   6),
       Status::kNotHex, "character 5 of the value, byte 0x00, is not a hexadecimal digit"},
      {"123447", Status::kWrongCheckByte, "the check byte is 0x47 but the bytes add up to 0x46"},
      {"133446", Status::kWrongCheckByte, "the check byte is 0x46 but the bytes add up to 0x47"},
  };
  // The unchanged value reads, so each rejection below comes from the one thing altered in it.
  ASSERT_TRUE(DecodeRecord(good, 2).ok());
  for (const Case& c : cases) {
    RecordRead read = DecodeRecord(c.value, 2);
    EXPECT_EQ(read.status, c.status) << c.reason;
    // "12G446" has a good first byte, yet nothing is handed back: a failed read gives no partial
    // record.
    EXPECT_TRUE(read.bytes.empty()) << c.reason;
    EXPECT_EQ(DescribeFailure(read, 2), c.reason);
  }
}

}  // namespace
}  // namespace megainit
