// Random user actions for property tests: each step runs one action picked at random,
// then the check; the walk stops at the first failing step. Reproducible, so every run walks
// the same way and a failure names the step that broke.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace megainit::test {

class RandomWalk {
 public:
  explicit RandomWalk(unsigned stream) : rng_(stream) {}

  // A whole number from low to high, both included.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  void Run(int steps, const std::vector<std::function<void()>>& actions,
           const std::function<void()>& check) {
    for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      actions[static_cast<std::size_t>(Pick(0, static_cast<int>(actions.size()) - 1))]();
      check();
    }
  }

 private:
  std::mt19937 rng_;
};

}  // namespace megainit::test
