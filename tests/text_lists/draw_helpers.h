#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

// An engine state whose next draw over 0..n-1 lands on `index`: the predecessor,
// under the generator, of the first state that maps to that index.
inline std::uint32_t stateYieldingIndex(int index, int n) {
  constexpr std::uint64_t kModulus = 2147483647;
  constexpr std::uint64_t kInverseMultiplier = 1407677000;  // 16807 * this = 1 mod 2^31 - 1
  const std::uint64_t scaling = 2147483645ull / static_cast<std::uint64_t>(n);
  const std::uint64_t target = static_cast<std::uint64_t>(index) * scaling + 1;
  return static_cast<std::uint32_t>(target * kInverseMultiplier % kModulus);
}

// The predecessor of the largest state: a draw from it is always rejected once.
constexpr std::uint32_t kStateBeforeRejection = 739806647;

using PickFunction = std::string (RandomText::*)();
using ListFunction = std::span<const char* const> (*)();

struct PickCase {
  const char* name;
  PickFunction pick;
  ListFunction list;
};

#define KORVANE_PICK(pickName, listName)        \
  PickCase {                                    \
#pickName, &RandomText::pickName, &listName \
  }

// Every list operation with the list it draws from.
inline const std::array<PickCase, 17>& allPicks() {
  static const std::array<PickCase, 17> picks = {
      KORVANE_PICK(pickCombatTrack, combatTrackList),
      KORVANE_PICK(pickBattleTrack, battleTrackList),
      KORVANE_PICK(pickClassName, classNameList),
      KORVANE_PICK(pickAffixTag, affixTagList),
      KORVANE_PICK(pickDeathAdverb, deathAdverbList),
      KORVANE_PICK(pickBirthLineFallback, birthLineFallbackList),
      KORVANE_PICK(pickUpbringingLineFallback, upbringingLineFallbackList),
      KORVANE_PICK(pickRegretLineFallback, regretLineFallbackList),
      KORVANE_PICK(pickHobbyLineFallback, hobbyLineFallbackList),
      KORVANE_PICK(pickRecentDeedLineFallback, recentDeedLineFallbackList),
      KORVANE_PICK(pickFaintingLineFallback, faintingLineFallbackList),
      KORVANE_PICK(pickWomanArrivalLine, womanArrivalLineList),
      KORVANE_PICK(pickArenaHandle, arenaHandleList),
      KORVANE_PICK(pickDungeonName, dungeonNameList),
      KORVANE_PICK(pickFantasyName, fantasyNameList),
      KORVANE_PICK(pickHeroName, heroNameList),
      KORVANE_PICK(pickAlignmentLabel, alignmentLabelList),
  };
  return picks;
}

#undef KORVANE_PICK
