#pragma once

#include <string>

#include "runtime/random.h"

// The random text lists' own engine.
extern MinStdEngine randomTextEngine;

// The fixed random word and phrase lists; it holds no data.
class RandomText {
 public:
  std::string pickDeathAdverb();
  std::string pickCombatTrack();
};

extern RandomText randomText;

// One uniform pick from a list, on the text lists' engine.
template <std::size_t N>
const char* pickFrom(const char* const (&list)[N]) {
  return list[uniformInt(randomTextEngine, 0, static_cast<int>(N) - 1)];
}

void seedRandomTextEngine();
