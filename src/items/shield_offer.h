#pragma once

#include <string>

#include "town/return_rule.h"

// The shield's return has no market.
inline constexpr Location kShieldOfferReturn[] = {
    Location::Forge,   Location::Gift,    Location::Colosseum, Location::KitsOne,
    Location::KitsTwo, Location::Portals, Location::Mining,    Location::Crafting,
    Location::Tavern,  Location::Camp,    Location::Library,   Location::Temple};

// Draws the shield's weight and base name, then runs the shield offer.
void rollShieldDrop();
void offerShield();
// The offer's rolls alone.
void rollOfferedShield();
// Steps of the roll, on the offered shield's globals.
// BLOCK before the weight, from the zone, the small roll, the item bonus and the acts.
double shieldBlockBeforeWeight();
// BLOCK divided by the weight (18 Light, 12 Medium, 6 Heavy), then capped at 30.
double shieldBlockForWeight(double block, const std::string& weight);
// The prefix of a d28 face and its effect; a BLOCK below 1 becomes 1 after it.
void applyShieldPrefix(int face);
// The description of newShieldPrefix, centred in grey; leaves colour 15.
void describeShieldPrefix();
