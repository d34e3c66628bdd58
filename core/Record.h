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

class RecordWriter {
 public:
  explicit RecordWriter(std::size_t size) { bytes_.reserve(size); }

  RecordWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  RecordWriter& U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  RecordWriter& F64(double v) {
    auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
  }
  // Padding that carries nothing: written as zeros.
  RecordWriter& Zero(std::size_t count) {
    bytes_.insert(bytes_.end(), count, 0);
    return *this;
  }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

// Reads fields in order; the caller has checked the record's size beforehand.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Next()) << (8 * i);
    return v;
  }
  double F64() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(Next()) << (8 * i);
    return std::bit_cast<double>(bits);
  }
  void Skip(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Next();
  }

 private:
  std::uint8_t Next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Records that are a plain row of 32-bit fields.
template <class Word, std::size_t N>
Bytes PackWords(const std::array<Word, N>& words) {
  static_assert(sizeof(Word) == 4);
  RecordWriter w(N * 4);
  for (Word v : words) w.U32(static_cast<std::uint32_t>(v));
  return w.Take();
}

template <class Word, std::size_t N>
std::array<Word, N> UnpackWords(std::span<const std::uint8_t> bytes) {
  static_assert(sizeof(Word) == 4);
  std::array<Word, N> words{};
  RecordReader r(bytes);
  for (Word& v : words) v = static_cast<Word>(r.U32());
  return words;
}

}  // namespace megainit
