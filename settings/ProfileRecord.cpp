/*
 * Turns bytes into hex text with a trailing check byte and back, and words the outcome of a read
 * for people. Decoding tests length, digits and check byte in that order, each test relying on the
 * one before. It returns at the first failure with the details its description needs, and hands
 * out bytes only on success.
 */
#include "settings/ProfileRecord.h"

#include "core/Format.h"

namespace megainit {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A character as a reader can see it: printable ASCII as itself, anything else as hex.
std::string Shown(char c) {
  // A plain char may be signed; without the cast a byte such as 0xE5 could turn negative and print
  // as 0xFFFFFFE5.
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7F) return Format("'%c'", c);
  return Format("byte 0x%02X", u);
}

}  // namespace

std::string EncodeRecord(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2 + 2);
  std::uint8_t sum = 0;
  auto put = [&text](std::uint8_t b) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  };
  for (std::uint8_t b : bytes) {
    put(b);
    // The sum wraps at 256: FF 02 adds up to 0x101, so the check byte is 01 and the text "FF0201".
    sum = static_cast<std::uint8_t>(sum + b);
  }
  put(sum);
  return text;
}

RecordRead DecodeRecord(std::string_view value, std::size_t size) {
  RecordRead read;
  read.length = value.size();
  // The exact length keeps the indexes below within the value. A record of size 0 still needs two
  // characters, the check byte "00".
  if (value.size() != 2 * size + 2) {
    read.status = RecordRead::Status::kWrongLength;
    return read;
  }
  // All characters are tested before any is combined, since HexValue's -1 would spoil a byte
  // unnoticed.
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (HexValue(value[i]) < 0) {
      read.status = RecordRead::Status::kNotHex;
      read.badAt = i;
      read.badChar = value[i];
      return read;
    }
  }
  // One byte more than the record, for the check byte, which is decoded with the rest and dropped
  // once it matches.
  Bytes bytes(size + 1);
  for (std::size_t i = 0; i <= size; ++i) {
    // The first digit of a pair is the high half: "3F" gives 3 << 4 | 15, which is 63.
    bytes[i] = static_cast<std::uint8_t>(HexValue(value[2 * i]) << 4 | HexValue(value[2 * i + 1]));
  }
  std::uint8_t sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum = static_cast<std::uint8_t>(sum + bytes[i]);
  if (sum != bytes[size]) {
    read.status = RecordRead::Status::kWrongCheckByte;
    read.stored = bytes[size];
    read.computed = sum;
    return read;
  }
  bytes.pop_back();
  read.status = RecordRead::Status::kOk;
  read.bytes = std::move(bytes);
  return read;
}

std::string DescribeFailure(const RecordRead& read, std::size_t size) {
  switch (read.status) {
    case RecordRead::Status::kOk:
      return "it was read";
    case RecordRead::Status::kMissing:
      return "the key is missing";
    case RecordRead::Status::kNoValue:
      return "the key has no value";
    case RecordRead::Status::kWrongLength:
      return Format("the value has %zu characters; a %zu-byte record needs %zu", read.length, size,
                    2 * size + 2);
    case RecordRead::Status::kNotHex:
      // badAt counts from 0, the sentence from 1.
      return Format("character %zu of the value, %s, is not a hexadecimal digit", read.badAt + 1,
                    Shown(read.badChar).c_str());
    case RecordRead::Status::kWrongCheckByte:
      return Format("the check byte is 0x%02X but the bytes add up to 0x%02X", read.stored,
                    read.computed);
  }
  return {};
}

}  // namespace megainit
