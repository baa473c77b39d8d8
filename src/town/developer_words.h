#pragma once

#include <string>
#include <string_view>

// The developer words of the hub, open while the cheat switch or the developer flag is on.
struct DeveloperWord {
  std::string_view word;
  void (*run)();
};

// Every developer word in the order they are compared.
const DeveloperWord* developerWords();
int developerWordCount();

// Runs the developer word equal to word (exact, case-sensitive) and returns true; returns
// false for any other word. Words that start fights or events leave through the hub jump.
bool runDeveloperWord(const std::string& word);
