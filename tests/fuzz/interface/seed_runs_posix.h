// Seeded runs of a toolkit fuzzer: each session in a child process of its own, so that a
// sanitizer's report or an abort ends only that child, and the seeds a command line names.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kesto::tests {

// Runs `session()` in a child that then exits (the leak check runs at its exit); true when the
// child exited with 0.
template <class Session>
bool PassesInChild(const Session& session) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (child == 0) {
    session();
    std::exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Appends the seeds a word names, SEED or FIRST-LAST; false when it names none.
inline bool AddSeeds(const std::string& word, std::vector<std::uint64_t>& seeds) {
  char* end = nullptr;
  const std::uint64_t first = std::strtoull(word.c_str(), &end, 10);
  if (end == word.c_str()) return false;
  std::uint64_t last = first;
  if (*end == '-') {
    const char* from = end + 1;
    last = std::strtoull(from, &end, 10);
    if (end == from || last < first) return false;
  }
  if (*end) return false;
  for (std::uint64_t s = first; s <= last; ++s) seeds.push_back(s);
  return true;
}

}  // namespace kesto::tests
