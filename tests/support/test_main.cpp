// The test program's entry point. Plainly it runs the selected tests as GoogleTest does.
//
// With KORVANE_FORK_EACH=1 it runs every selected test in its own forked child instead:
// the game keeps its state in globals, so each test needs a fresh process, and forking the
// untouched parent is far cheaper than starting the (sanitizer-built) program again for
// each of them. KORVANE_SHARD=K/N runs only every N-th test, starting at the K-th.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio.h"

// Present only in the sanitizer build.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace {

std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
  for (const auto& pattern : patterns) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
  }
  return false;
}

// GoogleTest's filter syntax: positive patterns, then '-' and negative ones.
bool selected(const std::string& filter, const std::string& name) {
  const auto dash = filter.find('-');
  const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
  const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
  const auto positives = splitOn(positive, ':');
  if (!positives.empty() && !matchesAny(positives, name)) return false;
  return !matchesAny(splitOn(negative, ':'), name);
}

struct Shard {
  int index = 0;
  int count = 1;
};

Shard shardFromEnvironment() {
  Shard shard;
  if (const char* value = std::getenv("KORVANE_SHARD")) {
    if (std::sscanf(value, "%d/%d", &shard.index, &shard.count) != 2 || shard.count < 1 ||
        shard.index < 0 || shard.index >= shard.count) {
      std::cerr << "KORVANE_SHARD must be K/N with 0 <= K < N, not '" << value << "'\n";
      std::exit(2);
    }
  }
  return shard;
}

std::vector<std::string> selectedTests(const Shard& shard) {
  const std::string filter = GTEST_FLAG_GET(filter);
  const auto& unit = *::testing::UnitTest::GetInstance();
  std::vector<std::string> names;
  int position = 0;
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const auto& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      if (name.find("DISABLED_") != std::string::npos || !selected(filter, name)) continue;
      if (position++ % shard.count == shard.index) names.push_back(name);
    }
  }
  return names;
}

// Seconds a single test may take before its child is stopped.
constexpr unsigned kTestTimeLimit = 600;

int runEachInAChild() {
  const auto names = selectedTests(shardFromEnvironment());
  std::vector<std::string> failed;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::pair<double, std::string>> durations;
  for (const auto& name : names) {
    const auto testStart = std::chrono::steady_clock::now();
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
      std::perror("fork");
      return 1;
    }
    if (child == 0) {
      ::alarm(kTestTimeLimit);
      GTEST_FLAG_SET(filter, name);
      GTEST_FLAG_SET(brief, true);
      const int result = RUN_ALL_TESTS();
      // The leak check, then out without the exit handlers: unregistering the sanitizer's
      // globals in every child would cost more than the test.
      std::cout.flush();
      std::fflush(nullptr);
      if (__lsan_do_leak_check != nullptr) __lsan_do_leak_check();
      std::_Exit(result);
    }
    int status = 0;
    pid_t waited = 0;
    do {
      waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0) {
      std::perror("waitpid");
      return 1;
    }
    durations.emplace_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - testStart).count(), name);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      failed.push_back(name);
      if (WIFSIGNALED(status)) {
        std::cout << "[  FAILED  ] " << name << " ended by signal " << WTERMSIG(status) << "\n";
      } else {
        std::cout << "[  FAILED  ] " << name << " exited with " << WEXITSTATUS(status) << "\n";
      }
    }
  }
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << names.size() << " tests, each in its own process, in " << seconds << " s; "
            << failed.size() << " failed\n";
  for (const auto& name : failed) std::cout << "  " << name << "\n";
  std::sort(durations.rbegin(), durations.rend());
  std::cout << "The slowest:\n";
  for (std::size_t i = 0; i < durations.size() && i < 5; ++i) {
    std::cout << "  " << durations[i].second << " " << durations[i].first << " s\n";
  }
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read what the audio was asked for back from memory.
  keepAudioLog(true);
  const char* forkEach = std::getenv("KORVANE_FORK_EACH");
  if (forkEach != nullptr && std::string(forkEach) == "1" && !GTEST_FLAG_GET(list_tests)) {
    return runEachInAChild();
  }
  return RUN_ALL_TESTS();
}
