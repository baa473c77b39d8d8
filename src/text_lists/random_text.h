#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/random.h"

// The random text lists' own engine; only the lists below draw from it.
extern MinStdEngine randomTextEngine;

// The fixed random word and phrase lists. It holds no data: every pick lays
// its list down, takes one uniform draw on randomTextEngine and returns a copy.
class RandomText {
 public:
  // Battle music paths.
  std::string pickCombatTrack();
  std::string pickBattleTrack();

  // Short words.
  std::string pickClassName();
  std::string pickAffixTag();
  std::string pickDeathAdverb();

  // Backstory screen: fallbacks behind its fixed sentences, and its arrival lines.
  std::string pickBirthLineFallback();
  std::string pickUpbringingLineFallback();
  std::string pickRegretLineFallback();
  std::string pickHobbyLineFallback();
  std::string pickRecentDeedLineFallback();
  std::string pickFaintingLineFallback();
  std::string pickWomanArrivalLine();

  // Names.
  std::string pickArenaHandle();
  std::string pickDungeonName();
  std::string pickFantasyName();
  std::string pickHeroName();

  // Personality, in the manner of an alignment.
  std::string pickAlignmentLabel();

  // Ten fantasy names, one a line, at the cursor.
  void printFantasyNames();

  // Small helpers kept on the class; nothing in the game calls them.
  int randomBetween(double low, double high);
  void printCentered(const std::string& text);
  void showNumberAndPause(std::int32_t n);
};

extern RandomText randomText;

// One uniform pick from a list, on the text lists' engine: exactly one draw,
// also for a list of one entry.
template <std::size_t N>
const char* pickFrom(const char* const (&list)[N]) {
  static_assert(N >= 1, "a text list holds at least one entry");
  return list[uniformInt(randomTextEngine, 0, static_cast<int>(N) - 1)];
}

// Seeds the engine from the calendar time in whole seconds.
void seedRandomTextEngine();
// The same from a given time: seconds mod 2^31 - 1, with 1 in place of 0.
void seedRandomTextEngine(std::uint32_t secondsSinceEpoch);
