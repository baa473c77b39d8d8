#pragma once

#include <string_view>

constexpr int kHintTipCount = 238;

// Fills affixDescription, the sentence of the encounter screens' "  HINT: " line: an
// affix or title sentence, or a random tip, by the player's level.
void chooseEncounterHint();
// The title sentence of a titled enemy, else the sentence of the first affix slot; an
// unknown tag leaves the sentence as it was.
void describeAffix();
// A random tip into affixDescription.
void rollHintTip();

// Table look-ups: the sentence of one affix tag (empty when the tag has none) and the
// tip of a roll 1..238 (empty outside that range).
std::string_view affixSentence(std::string_view tag);
std::string_view hintTipForRoll(int roll);
