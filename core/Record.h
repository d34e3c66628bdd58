// Little-endian packing of the fixed-size settings records.
//
// Records are stored byte for byte as the Windows program laid them out in memory
// (32-bit little-endian integers, 8-byte IEEE doubles), so files move between the two.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace megainit {

using Bytes = std::vector<std::uint8_t>;
using RecordView = std::span<const std::uint8_t>;

// Room in a record that carries nothing: written as zeros, skipped when read.
struct Reserved {
  std::size_t bytes;
};

// Writes fields in order; the record's layout names them (see PackRecord).
class RecordWriter {
 public:
  explicit RecordWriter(std::size_t size) { bytes_.reserve(size); }

  void Put(std::int32_t v) { Put(static_cast<std::uint32_t>(v)); }
  void Put(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Put(double v) {
    auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  void Put(Reserved r) { bytes_.insert(bytes_.end(), r.bytes, 0); }
  template <class Word, std::size_t N>
  void Put(const std::array<Word, N>& words) {
    for (Word v : words) Put(v);
  }

  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

// Reads fields in order; past the end of the bytes every byte reads as 0 (the caller has
// checked the record's size beforehand).
class RecordReader {
 public:
  explicit RecordReader(RecordView bytes) : bytes_(bytes) {}

  void Get(std::int32_t& v) {
    std::uint32_t u = 0;
    Get(u);
    v = static_cast<std::int32_t>(u);
  }
  void Get(std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Next()) << (8 * i);
  }
  void Get(double& v) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(Next()) << (8 * i);
    v = std::bit_cast<double>(bits);
  }
  void Get(Reserved r) {
    for (std::size_t i = 0; i < r.bytes; ++i) Next();
  }
  template <class Word, std::size_t N>
  void Get(std::array<Word, N>& words) {
    for (Word& v : words) Get(v);
  }

 private:
  std::uint8_t Next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

  RecordView bytes_;
  std::size_t at_ = 0;
};

// A record lists its fields once, in file order, in a static Layout that hands them to a
// visitor; packing and unpacking both walk that one list:
//
//   static constexpr void Layout(auto& s, auto&& visit) {
//     visit(s.mode, Reserved{4}, s.time);
//   }
//
// s is the record, const when packing. Fields are std::int32_t, std::uint32_t, double
// or std::arrays of them.
// The bytes RecordWriter::Put writes for a field.
constexpr std::size_t FieldSize(std::int32_t) {
  return 4;
}
constexpr std::size_t FieldSize(std::uint32_t) {
  return 4;
}
constexpr std::size_t FieldSize(double) {
  return 8;
}
constexpr std::size_t FieldSize(Reserved r) {
  return r.bytes;
}
template <class Word, std::size_t N>
constexpr std::size_t FieldSize(const std::array<Word, N>&) {
  return N * FieldSize(Word{});
}

template <class Record>
constexpr std::size_t LayoutSize() {
  constexpr Record kFresh{};
  std::size_t size = 0;
  Record::Layout(kFresh, [&size](const auto&... fields) { ((size += FieldSize(fields)), ...); });
  return size;
}

template <class Record>
Bytes PackRecord(const Record& record) {
  static_assert(LayoutSize<Record>() == Record::kSize, "the layout must fill the record");
  RecordWriter w(Record::kSize);
  Record::Layout(record, [&w](const auto&... fields) { (w.Put(fields), ...); });
  return w.Take();
}

// The fields a short record lacks read as 0, as RecordReader does.
template <class Record>
Record UnpackRecord(RecordView bytes) {
  static_assert(LayoutSize<Record>() == Record::kSize, "the layout must fill the record");
  RecordReader r(bytes);
  Record record;
  Record::Layout(record, [&r](auto&&... fields) { (r.Get(fields), ...); });
  return record;
}

}  // namespace megainit
