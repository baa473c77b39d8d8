#pragma once

#include "town/return_rule.h"

// The shield's return has no market.
inline constexpr Location kShieldOfferReturn[] = {
    Location::Forge,   Location::Gift,   Location::Colosseum, Location::KitsOne,
    Location::KitsTwo, Location::Portals, Location::Mining,   Location::Crafting,
    Location::Tavern,  Location::Camp,    Location::Library,  Location::Temple};

// Draws the shield's weight and base name, then runs the shield offer.
void rollShieldDrop();
void offerShield();
// The offer's rolls alone.
void rollOfferedShield();
// The description of newShieldPrefix, centred in grey; leaves colour 15.
void describeShieldPrefix();
