#pragma once

#include <array>

// One of three ways to deal with a curiosity: its label and the two outcomes' sentences.
struct CuriosityWay {
  const char* label;
  const char* success;
  const char* failure;
};

// One odd sight of the curiosity event: a title, a description and three ways.
struct Curiosity {
  const char* title;
  const char* description;
  std::array<CuriosityWay, 3> ways;
};

constexpr int kCuriosityCount = 17;
const std::array<Curiosity, kCuriosityCount>& curiosityTable();

// One of seventeen odd sights, three coin-flip ways to deal with it and a fourth to walk
// away; a success gives loot or a material, a failure costs a share of HP (never below 1).
void runCuriosityEvent();
