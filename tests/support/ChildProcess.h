// Runs a piece of a test in a child process, for what the test process itself must not
// do: be killed half-way, or drop its privileges.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace megainit::test {

// The child's wait status; the child exits 0 when body returns, or with what body exits.
inline int StatusOfChild(const std::function<void()>& body) {
  pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return status;
}

inline bool KilledBy(int status, int signal) {
  return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

}  // namespace megainit::test
