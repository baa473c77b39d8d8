#pragma once

#include <string>

#include "town/return_rule.h"

inline constexpr Location kArmourOfferReturn[] = {
    Location::Forge,   Location::Gift,   Location::Colosseum, Location::KitsOne, Location::KitsTwo,
    Location::Portals, Location::Mining, Location::Crafting,  Location::Tavern,  Location::Camp,
    Location::Library, Location::Temple, Location::Market};

// Draws the armour's weight and base name (after the drop animation unless at the
// blacksmith or in the crafting menu), then runs the armour offer.
void rollArmorDrop();
// Rolls the rest of the offered armour, shows it against the worn one, equips or salvages
// it, saves, and returns the player (only once a character has been started).
void offerArmor();
// The offer's rolls alone.
void rollOfferedArmour();
// Steps of the roll, on the offered armour's globals.
// DEF before the weight: the zone, the small roll (lastRoll), the item bonus and the act
// term, by difficulty.
double armourDefenseBeforeWeight();
// DEF after the weight division: Light a fifth, Medium a third, Heavy a half.
double armourDefenseForWeight(double defense, const std::string& weight);
// The prefix of a d28 face and its effect; a DEF below 1 becomes 1 after it.
void applyArmourPrefix(int face);
// The description of newArmourPrefix, centred in grey; leaves colour 15.
void describeArmorPrefix();
// The description of an armour or shield prefix word; empty for a word without one.
std::string armourPrefixDescription(const std::string& word);
