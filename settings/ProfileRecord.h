// Records as the Windows profile functions store them (WritePrivateProfileStruct): each
// byte as two upper-case hex digits, then a check byte, the low 8 bits of the byte sum.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Record.h"

namespace megainit {

std::string EncodeRecord(std::span<const std::uint8_t> bytes);

// The outcome of reading a record of a known size (GetPrivateProfileStruct).
struct RecordRead {
  enum class Status { kOk, kMissing, kNoValue, kWrongLength, kNotHex, kWrongCheckByte };

  Status status = Status::kMissing;
  Bytes bytes;                // the record, when status is kOk
  std::size_t length = 0;     // characters of the stored value
  std::size_t badAt = 0;      // kNotHex: position of the first character that is not a digit
  char badChar = 0;           // kNotHex: that character
  std::uint8_t stored = 0;    // kWrongCheckByte: the check byte in the file
  std::uint8_t computed = 0;  // kWrongCheckByte: the sum of the decoded bytes

  bool ok() const { return status == Status::kOk; }
};

// Decodes a stored value; it must hold exactly 2 * size + 2 hex digits (either case)
// whose last byte is the sum of the others.
RecordRead DecodeRecord(std::string_view value, std::size_t size);

// Why a read failed, in a sentence for people ("the value has 97 characters; ...").
std::string DescribeFailure(const RecordRead& read, std::size_t size);

}  // namespace megainit
