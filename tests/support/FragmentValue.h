// Reads back what a generated fragment writes: the two hex digits that follow a
// statement head such as " SPCR = 0x".
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace megainit::test {

// The value after the first occurrence of head, or -1 (with a test failure) if the
// fragment has no such statement.
inline int FragmentValue(const std::string& fragment, const std::string& head) {
  std::size_t at = fragment.find(head);
  if (at == std::string::npos || at + head.size() + 2 > fragment.size()) {
    ADD_FAILURE() << "no \"" << head << "\" in\n" << fragment;
    return -1;
  }
  return std::stoi(fragment.substr(at + head.size(), 2), nullptr, 16);
}

}  // namespace megainit::test
