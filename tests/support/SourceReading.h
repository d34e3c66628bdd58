// Reading register values back out of a generated source.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace megainit::test {

// The two hexadecimal digits that follow the first marker at or after from; 0x100 (no
// byte) and a failure when the marker is missing.
inline unsigned HexAfter(const std::string& text, const std::string& marker, std::size_t from = 0) {
  std::size_t at = text.find(marker, from);
  EXPECT_NE(at, std::string::npos) << marker;
  if (at == std::string::npos) return 0x100;
  return static_cast<unsigned>(std::stoul(text.substr(at + marker.size(), 2), nullptr, 16));
}

}  // namespace megainit::test
