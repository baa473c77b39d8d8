#pragma once

#include <string>
#include <vector>

// Every story text file the game can play, each path once, as the program opens it.
const std::vector<std::string>& storyTextFiles();
// The developer word "storytest": forty story texts in story order (short name, path).
struct StoryTestEntry {
  const char* name;
  const char* path;
};
const std::vector<StoryTestEntry>& storyTestOrder();
// The developer word "script": the four top-level act files in order.
const std::vector<std::string>& actScriptFiles();
// The path of pamphlet number 1 to 23 in the Etc folder.
std::string pamphletPath(int number);
constexpr int kPamphletCount = 23;
