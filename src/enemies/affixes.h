#pragma once

#include <string_view>

// Affix tags are "<NAME> " with their trailing blank; every rule compares the whole tag.
// There are 54 distinct tags behind the 55 faces of the tag roll (IMMUNE holds two).
constexpr int kAffixRollSides = 55;
constexpr int kAffixTagCount = 54;

// The tag of a roll 1..55 (no set-up effect is applied).
std::string_view affixTagForRoll(int roll);

// Draws one tag into rolledAffix, applies its set-up effect and refills enemyHp.
void rollAffixTag();
// Slot routines: the first takes the path's zone affix in zones 19 to 24; the second and
// third drop a tag that repeats an earlier slot (its set-up effect stays).
void rollFirstAffix();
void rollSecondAffix();
void rollThirdAffix();
void setZoneAffix();

// How many slots an enemy gets.
void rollUpToOneAffix();
void rollOneOrTwoAffixes();
void rollEnemyAffixes();
void rollEliteAffix();
