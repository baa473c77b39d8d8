#pragma once

#include <string>

constexpr int kHumanTitleCount = 28;
constexpr int kRandomKindCount = 11;

// The name of an enemy of the current monsterKind: one of six names of its kind, a Human
// title, "Skeleton", or empty for a word outside the kinds. Always draws a d6 into lastRoll.
std::string makeEnemyName();
// One of the 28 Human titles; lastRoll is left alone.
std::string rollHumanTitle();
// One of the eleven random kinds (never "Skeleton"); lastRoll is left alone.
std::string rollMonsterKind();
